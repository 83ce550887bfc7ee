/*
 * Judges a tap on the duck by the tint of the crosshair over it, ignoring taps while play is off.
 */
#include "levels/level33/Level33DuckController.h"

#include "levels/level33/Level33Controller.h"
#include "levels/protocol/Tint.h"

void Level33DuckController::OnMouseUp() {
    if (!level33Controller->canPlay()) return;
    if (levels::ShownByTint(*targetFinal))
        level33Controller->win();
    else
        level33Controller->lose();
}
