#pragma once
// Counts the stars tapped since the level was staged: the second one wins. It sits on the object
// named after it.
#include <vector>

#include "engine/core/Behaviour.h"

class Level40Controller;
class Level40StarController;

class Level40StarsController : public engine::Behaviour {
  public:
    Level40Controller* level40Controller = nullptr;
    std::vector<Level40StarController*> starControllers;  // every star of the level
    int count = 0;

    // None counted, every star shown.
    void reset();
    // One more star tapped; exactly two win.
    void incCount();
};
