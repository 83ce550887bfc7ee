#pragma once
// A selection button of the sweet machine: this machine needs no choice, and pressing one loses.
// It sits on each button's object, named after it.
#include "engine/core/Behaviour.h"

class Level45Controller;

class Level45ErrorController : public engine::Behaviour {
  public:
    Level45Controller* level45Controller = nullptr;

    void OnMouseUp() override;
};
