#pragma once
// The ball: tapped once it fits in the hoop, it wins. It sits on `circle1`, whose collider is
// off, so that it takes no taps, until the shrink is over.
#include "engine/core/Behaviour.h"

class Level72Controller;

class Level72ControllerWin : public engine::Behaviour {
  public:
    Level72Controller* level72Controller = nullptr;

    void OnMouseUp() override;
};
