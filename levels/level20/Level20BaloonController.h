#pragma once
// Tapping the balloon itself loses: it is to be set free, not grabbed. It sits on `baloon`.
#include "engine/core/Behaviour.h"

class Level20Controller;

class Level20BaloonController : public engine::Behaviour {
  public:
    Level20Controller* level20Controller = nullptr;

    void OnMouseUp() override;
};
