#pragma once
// The bomb's burning fuse: pinched (tapped) within the second, it calls the bomb off and wins. It
// sits on the object named after it.
#include "engine/core/Behaviour.h"

class Level65Controller;

class Level65Win : public engine::Behaviour {
  public:
    Level65Controller* level65Controller = nullptr;

    void OnMouseUp() override;
};
