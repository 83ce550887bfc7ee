#pragma once
// Button operations of the settings screen that belong to no screen of their own.
#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine
class SoundPlayer;

class UIMiscellaneous : public engine::Behaviour {
  public:
    SoundPlayer* m_soundPlayer = nullptr;
    // A line on the settings panel that says the reset was done, for players with the sound off.
    engine::GameObject* m_resetNotice = nullptr;
    engine::Animation* m_resetNoticeAnimation = nullptr;

    // Clears the checkpoint: the next game starts at the first level. Says so with a sound and a line.
    void ResetCheckpoint();
};
