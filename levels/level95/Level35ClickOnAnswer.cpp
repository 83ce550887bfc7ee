/*
 * Settles the level by comparing the released star's id with kRightId, while play is on.
 */
#include "levels/level95/Level35ClickOnAnswer.h"

#include "levels/level95/Level35Controller.h"

void Level35ClickOnAnswer::OnMouseUp() {
    if (!level35Controller->canPlay()) return;
    if (id == kRightId)
        level35Controller->win();
    else
        level35Controller->lose();
}
