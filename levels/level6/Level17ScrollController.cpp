/*
 * Judges a sideways swipe: a press marks the start, and each drag measures from it until one of
 * the two limits settles the outcome.
 */
#include "levels/level6/Level17ScrollController.h"

#include "levels/level6/Level17Controller.h"

void Level17ScrollController::OnMouseDown() {
    if (!level17Controller->canPlay()) return;
    active = true;
    swipe.Press(scene());
}

void Level17ScrollController::OnMouseDrag() {
    if (!level17Controller->canPlay() || !active) return;
    const float dx = swipe.Moved(scene()).x;
    if (dx >= kLoseRight) {
        // Cleared before the report, so later drags of this swipe are ignored.
        active = false;
        level17Controller->lose();
    } else if (dx <= -kWinLeft) {
        active = false;
        level17Controller->win();
    }
}
