#pragma once
// The keyhole of the treasure chest: the key reaching it wins. It sits on the chest, whose collider
// is a trigger.
#include "engine/core/Behaviour.h"

class Level49Controller;

class Level49HoleController : public engine::Behaviour {
  public:
    Level49Controller* level49Controller = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
