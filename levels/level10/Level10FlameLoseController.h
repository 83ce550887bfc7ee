#pragma once
// The bucket of water: tapping it always loses (water and flames do not mix). It sits on the object
// named after it.
#include "engine/core/Behaviour.h"

class Level10Controller;

class Level10FlameLoseController : public engine::Behaviour {
  public:
    Level10Controller* level10Controller = nullptr;

    void OnMouseUp() override;
};
