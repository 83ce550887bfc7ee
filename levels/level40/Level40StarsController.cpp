/*
 * Counts taps and reports the win at exactly 2; reset() must zero the count, or a new round would
 * start partway.
 */
#include "levels/level40/Level40StarsController.h"

#include "levels/level40/Level40Controller.h"
#include "levels/level40/Level40StarController.h"

void Level40StarsController::reset() {
    count = 0;
    for (Level40StarController* star : starControllers) star->reset();
}

void Level40StarsController::incCount() {
    ++count;
    if (count == 2) level40Controller->win();
}
