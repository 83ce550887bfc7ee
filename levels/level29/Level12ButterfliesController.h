#pragma once
// The butterflies of level 29 as one: it resets and stops them together and passes their outcome to
// the level controller. It sits on the object named after it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level13Controller;

class Level12ButterfliesController : public engine::Behaviour {
  public:
    Level13Controller* level13Controller = nullptr;
    std::vector<engine::GameObject*> butterflies;  // each carries a Level12ButterflyController

    // Every butterfly back on its marker, first to last, each taking off 0.7 s later.
    void reset();
    // Every butterfly stops where it is.
    void stop();
    // The moth was caught: every butterfly stops, then the win is reported.
    void win();
    // The loss is reported (the level is staged again inside it), then the butterflies are put back
    // once more.
    void lose();
    bool canPlay() const;
};
