/*
 * Reports a win when the tray is tapped while play is on.
 */
#include "levels/level39/Level45WinController.h"

#include "levels/level39/Level45Controller.h"

void Level45WinController::OnMouseUp() {
    if (!level45Controller->canPlay()) return;
    level45Controller->win();
}
