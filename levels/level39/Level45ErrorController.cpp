/*
 * Counts a press released on a selection button as a loss while play is on.
 */
#include "levels/level39/Level45ErrorController.h"

#include "levels/level39/Level45Controller.h"

void Level45ErrorController::OnMouseUp() {
    if (!level45Controller->canPlay()) return;
    level45Controller->lose();
}
