#pragma once
// One compass: a tap wins on the one with `id` 2 (its red tip points down, to the north of this
// scene) and loses on any other. It sits on the compass.
#include "engine/core/Behaviour.h"

class Level30Controller;

class Level30CompassController : public engine::Behaviour {
  public:
    static constexpr int kWorking = 2;

    Level30Controller* level30Controller = nullptr;
    int id = 0;  // the compasses are numbered by where their red tip points: 0 up, 1 right, 2 down, 3 left

    void OnMouseUp() override;
};
