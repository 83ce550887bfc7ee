#pragma once
// An apple: tapping it loses. Each apple is an object named after it, told apart by [N].
#include "engine/core/Behaviour.h"

class Level73Controller;

class Level73Lose : public engine::Behaviour {
  public:
    Level73Controller* level73Controller = nullptr;

    void OnMouseUp() override;
};
