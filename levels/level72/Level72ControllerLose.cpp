/*
 * Reports a loss on release, but only while play is on.
 */
#include "levels/level72/Level72ControllerLose.h"

#include "levels/level72/Level72Controller.h"

void Level72ControllerLose::OnMouseUp() {
    if (!level72Controller->canPlay()) return;
    level72Controller->lose();
}
