#pragma once
// The tomato among the apples: tapping it wins. It sits on the object named after it.
#include "engine/core/Behaviour.h"

class Level73Controller;

class Level73Win : public engine::Behaviour {
  public:
    Level73Controller* level73Controller = nullptr;

    void OnMouseUp() override;
};
