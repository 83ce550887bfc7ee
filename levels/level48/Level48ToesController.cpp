/*
 * Shows the toes again on a reset and wins at exactly the tenth pick, so later picks only raise
 * the count.
 */
#include "levels/level48/Level48ToesController.h"

#include "levels/level48/Level48Controller.h"
#include "levels/level48/Level48ToeController.h"

void Level48ToesController::reset() {
    for (Level48ToeController* toe : toes) toe->reset();
    count = 0;
}

void Level48ToesController::pickToe() {
    ++count;
    if (count == 10) level48Controller->win();
}
