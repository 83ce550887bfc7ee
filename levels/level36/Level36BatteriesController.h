#pragma once
// Counts the batteries in the shaver; the second one switches it on. It sits on the object named
// after it and takes no pointer events.
#include <vector>

#include "engine/core/Behaviour.h"

class Level36BatteryController;
class Level36RazorController;

class Level36BatteriesController : public engine::Behaviour {
  public:
    Level36RazorController* razorController = nullptr;
    std::vector<Level36BatteryController*> batteryControllers;

    // No battery in: every battery back on its marker, its slot empty.
    void reset();
    // One more battery in; the second starts the shaver.
    void incCount();

    int count() const { return batteryCount; }

  private:
    int batteryCount = 0;
};
