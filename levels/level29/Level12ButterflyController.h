#pragma once
// One butterfly of level 29: 0.7 s after each reset it climbs straight up from its marker at its own
// speed, one fixed step at a time; 15 units up it has got away and the level is lost. A tap on it
// (a release after a press on it, wherever the finger is let go) wins for the moth (id 2) and loses
// for any other. It sits on the butterfly itself, whose collider takes the presses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level12ButterfliesController;

class Level12ButterflyController : public engine::Behaviour {
  public:
    static constexpr int kMothId = 2;
    static constexpr float kClimb = 15;           // world units above the marker: got away
    static constexpr float kTakeOffDelay = 0.7f;  // after a reset

    Level12ButterfliesController* butterfliesController = nullptr;
    engine::GameObject* butterfly = nullptr;     // the butterfly that climbs
    engine::GameObject* butterflyRef = nullptr;  // its start, and the base of its climb
    int id = 0;
    float speed = 0;  // world units per second

    // On its marker, still, and "move" due 0.7 s later.
    void reset();
    // Starts the climb; called by name, "move".
    void move() { moving = true; }
    void stop() { moving = false; }
    bool isMoving() const { return moving; }

    // Registered at construction: the level controller's activation step may reset this child
    // before the child itself has woken.
    Level12ButterflyController();
    void FixedUpdate() override;
    void OnMouseUp() override;
    // A climb never carries over into the next staging of the level.
    void OnDisable() override { moving = false; }

  private:
    bool moving = false;
};
