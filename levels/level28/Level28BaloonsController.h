#pragma once
// Counts the right balloons popped; the third wins. It sits on an empty object named after it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level28Controller;

class Level28BaloonsController : public engine::Behaviour {
  public:
    static constexpr int kToPop = 3;

    Level28Controller* level28Controller = nullptr;
    std::vector<engine::GameObject*> baloons;  // every balloon of the level

    // One more right balloon popped; the third reports the win.
    void incCount();
    // None popped, every balloon shown again, first to last.
    void reset();
    int popped() const { return count; }

  private:
    int count = 0;
};
