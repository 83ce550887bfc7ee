/*
 * Reports a win on release, but only while play is on.
 */
#include "levels/level72/Level72ControllerWin.h"

#include "levels/level72/Level72Controller.h"

void Level72ControllerWin::OnMouseUp() {
    if (!level72Controller->canPlay()) return;
    level72Controller->win();
}
