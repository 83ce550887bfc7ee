/*
 * Settles the level on a tap while play is on: bigFlame active wins, inactive loses.
 */
#include "levels/level10/Level10FlameWinController.h"

#include "levels/level10/Level10Controller.h"

void Level10FlameWinController::OnMouseUp() {
    if (!level10Controller->canPlay()) return;
    if (bigFlame->activeSelf())
        level10Controller->win();
    else
        level10Controller->lose();
}
