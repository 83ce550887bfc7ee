#pragma once
// A kinematic 2D body. Nothing simulates it: objects that are moved by code (dragged stage pieces,
// keys, butterflies) carry one so that scenes read like those of any 2D engine.
#include "engine/core/Component.h"

namespace engine {

class Rigidbody2D : public Component {
  public:
    bool simulated = true;
};

}  // namespace engine
