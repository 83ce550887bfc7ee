#pragma once
// The ten toes of level 48 as one group: it counts the toes tapped since the last reset and wins the
// level at the tenth. It sits on the object named after it.
#include <vector>

#include "engine/core/Behaviour.h"

class Level48Controller;
class Level48ToeController;

class Level48ToesController : public engine::Behaviour {
  public:
    Level48Controller* level48Controller = nullptr;
    std::vector<Level48ToeController*> toes;
    int count = 0;

    // Every toe shown again, and none counted.
    void reset();
    // One more toe tapped; the tenth wins.
    void pickToe();
};
