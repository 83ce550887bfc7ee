#pragma once
// Button operations of the settings screen that belong to no screen of their own.
#include "engine/core/Behaviour.h"

class SoundPlayer;

class UIMiscellaneous : public engine::Behaviour {
public:
    SoundPlayer* m_soundPlayer = nullptr;

    // Clears the checkpoint: the next game starts at the first level.
    void ResetCheckpoint();
};
