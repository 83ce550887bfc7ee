/*
 * Reports a loss when a tap on the balloon ends during play.
 */
#include "levels/level20/Level20BaloonController.h"

#include "levels/level20/Level20Controller.h"

void Level20BaloonController::OnMouseUp() {
    if (!level20Controller->canPlay()) return;
    level20Controller->lose();
}
