#pragma once
// One butterfly: 0.7 s after a reset it starts to rise at its own speed, and one that climbs 16
// units above its marker has flown off, which loses. Tapped, it wins if it is the one marked 2.
// It sits on the butterfly, whose collider takes the taps.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level46ButterfliesController;

class Level46ButterflyController : public engine::Behaviour {
  public:
    static constexpr float kTakeOff = 0.7f;
    static constexpr float kEscape = 16.0f;  // above the marker
    static constexpr int kWinningId = 2;

    Level46ButterfliesController* butterfliesController = nullptr;
    engine::GameObject* butterfly = nullptr;
    engine::GameObject* butterflyRef = nullptr;
    int id = 0;
    float speed = 0;  // world units per second
    bool moving = false;

    // On its marker, still, "move" due 0.7 s later (one still pending is called off first).
    void reset();
    void stop() { moving = false; }
    void move() { moving = true; }

    void FixedUpdate() override;
    void OnDisable() override { moving = false; }
    void OnMouseUp() override;
};
