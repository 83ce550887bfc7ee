#pragma once
// The court behind the ball and around the hoop: a tap anywhere on it loses, and so does a tap on
// the ball while it is still shrinking, which falls through to it. It sits on the object named
// after it.
#include "engine/core/Behaviour.h"

class Level72Controller;

class Level72ControllerLose : public engine::Behaviour {
  public:
    Level72Controller* level72Controller = nullptr;

    void OnMouseUp() override;
};
