#pragma once
// The moon: it is no star, and tapping it loses. It sits on the object named after it.
#include "engine/core/Behaviour.h"

class Level40Controller;

class Level40WrongController : public engine::Behaviour {
  public:
    Level40Controller* level40Controller = nullptr;

    void OnMouseUp() override;
};
