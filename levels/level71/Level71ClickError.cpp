/*
 * Turns a tap into a loss, ignored while play is off.
 */
#include "levels/level71/Level71ClickError.h"

#include "levels/level71/Level71Controller.h"

void Level71ClickError::OnMouseUp() {
    if (!level71Controller->canPlay()) return;
    level71Controller->lose();
}
