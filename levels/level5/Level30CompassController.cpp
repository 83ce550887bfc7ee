/*
 * Judges a tap on a compass by its id; with play off the tap is ignored.
 */
#include "levels/level5/Level30CompassController.h"

#include "levels/level5/Level30Controller.h"

void Level30CompassController::OnMouseUp() {
    if (!level30Controller->canPlay()) return;
    if (id == kWorking)
        level30Controller->win();
    else
        level30Controller->lose();
}
