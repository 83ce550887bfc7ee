#pragma once
// The bomb of level 55, like level 48's: it counts down from initCount once a second while play
// is on and loses the level when it reads 0. It sits on the object named after it; its number is
// the text `numberText`.
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"

class Level55Controller;

class Level55BombController : public engine::Behaviour {
  public:
    Level55BombController();

    Level55Controller* level55Controller = nullptr;
    engine::WorldText* numberText = nullptr;
    int initCount = 15;
    int count = 15;

    // The number over the bomb's shell, then the countdown from the start.
    void Awake() override;
    // The count back to initCount and shown; "tick" every second from a second from now.
    void reset();
    // The countdown called off.
    void stop();

  private:
    // Play off: the count holds. Otherwise one less; at 0 the countdown ends and the level is lost.
    void tick();
};
