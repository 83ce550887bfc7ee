/*
 * Zeroes the sum and restores the listed bubbles in one step.
 */
#include "levels/level59/Level59BubblesController.h"

#include "levels/level59/Level59ClickOnBubble.h"

void Level59BubblesController::reset() {
    count = 0;
    for (Level59ClickOnBubble* bubble : bubbles) bubble->reset();
}
