/*
 * Turns a release on the bucket into a loss while play is on.
 */
#include "levels/level10/Level10FlameLoseController.h"

#include "levels/level10/Level10Controller.h"

void Level10FlameLoseController::OnMouseUp() {
    if (!level10Controller->canPlay()) return;
    level10Controller->lose();
}
