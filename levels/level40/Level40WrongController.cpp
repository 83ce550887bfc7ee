/*
 * Turns a tap on the moon into a loss while play is on.
 */
#include "levels/level40/Level40WrongController.h"

#include "levels/level40/Level40Controller.h"

void Level40WrongController::OnMouseUp() {
    if (!level40Controller->canPlay()) return;
    level40Controller->lose();
}
