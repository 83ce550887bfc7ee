/*
 * Turns a tap into a win, ignored while play is off.
 */
#include "levels/level71/Level71ClickCorrect.h"

#include "levels/level71/Level71Controller.h"

void Level71ClickCorrect::OnMouseUp() {
    if (!level71Controller->canPlay()) return;
    level71Controller->win();
}
