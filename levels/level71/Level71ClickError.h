#pragma once
// The red button: pressed at any time, it loses. It sits on `buttonDie`.
#include "engine/core/Behaviour.h"

class Level71Controller;

class Level71ClickError : public engine::Behaviour {
  public:
    Level71Controller* level71Controller = nullptr;

    void OnMouseUp() override;
};
