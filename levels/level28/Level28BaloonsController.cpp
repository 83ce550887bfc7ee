/*
 * Keeps the count of right pops, wins exactly at three, and clears it for each staging.
 */
#include "levels/level28/Level28BaloonsController.h"

#include "levels/level28/Level28Controller.h"

void Level28BaloonsController::incCount() {
    if (++count == kToPop) level28Controller->win();
}

void Level28BaloonsController::reset() {
    count = 0;
    for (engine::GameObject* baloon : baloons) baloon->SetActive(true);
}
