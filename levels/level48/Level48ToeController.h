#pragma once
// One toe: a tap counts it and it curls away. It sits on `toe`, whose collider takes the presses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level48Controller;
class Level48ToesController;

class Level48ToeController : public engine::Behaviour {
  public:
    Level48Controller* level48Controller = nullptr;
    Level48ToesController* toesController = nullptr;
    engine::GameObject* toe = nullptr;
    int id = 0;  // which toe this is, for the scene's own bookkeeping

    // The toe shown.
    void reset();

    void OnMouseUp() override;
};
