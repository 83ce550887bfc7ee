#pragma once
// The swaps: 1 s after a reset, and every 0.5 s after that, two butterflies exchange places. It
// passes the butterflies' outcomes on to the level controller. It sits on the object named after it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level46Controller;

class Level46ButterfliesController : public engine::Behaviour {
  public:
    static constexpr float kFirstSwap = 1.0f;
    static constexpr float kSwapPeriod = 0.5f;

    Level46Controller* level46Controller = nullptr;
    // In the order the swaps use; each carries a Level46ButterflyController.
    std::vector<engine::GameObject*> butterflies;
    int count = 0;  // swaps made since the last reset

    // Every butterfly back on its marker and still, no swap made, the swaps scheduled afresh. A
    // schedule still running is called off first, so that two never run side by side.
    void reset();
    // The swaps called off and every butterfly still.
    void stop();
    // The butterflies at `count` and `count` + 2 (wrapping round) exchange places.
    void switchButterflies();
    void win();
    void lose();
    bool canPlay() const;
};
