#pragma once
// A hedge of the maze: the key touching it stops following the finger, goes back to the entrance
// and the level is lost. It sits on each hedge, whose collider is a trigger.
#include "engine/core/Behaviour.h"

class Level49Controller;
class Level49KeyController;

class Level49WallController : public engine::Behaviour {
  public:
    Level49Controller* level49Controller = nullptr;
    Level49KeyController* key = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
