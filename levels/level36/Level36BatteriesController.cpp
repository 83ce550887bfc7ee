/*
 * Counts filled slots and starts the razor on exactly the second; reset() zeroes the count and
 * restages each listed battery.
 */
#include "levels/level36/Level36BatteriesController.h"

#include "levels/level36/Level36BatteryController.h"
#include "levels/level36/Level36RazorController.h"

void Level36BatteriesController::reset() {
    batteryCount = 0;
    for (Level36BatteryController* battery : batteryControllers) battery->reset();
}

void Level36BatteriesController::incCount() {
    ++batteryCount;
    if (batteryCount == 2) razorController->go();
}
