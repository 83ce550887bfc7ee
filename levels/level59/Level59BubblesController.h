#pragma once
// The bubbles of level 59 as one group: it keeps the sum of the values tapped since the last reset.
// It sits on the object named after it.
#include <vector>

#include "engine/core/Behaviour.h"

class Level59ClickOnBubble;

class Level59BubblesController : public engine::Behaviour {
  public:
    std::vector<Level59ClickOnBubble*> bubbles;
    float count = 0;  // single precision: the bubble values are halves, so every sum is exact

    // The sum back to 0 and every bubble whole.
    void reset();
    void addBubble(float value) { count += value; }
    bool isCountOK() const { return count == 5.5f; }
};
