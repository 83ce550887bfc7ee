/*
 * Moves the match with the pointer and settles the drop: on the alpaca it is swapped for the lit
 * lantern and play goes on, elsewhere the match is reset and the level is lost.
 */
#include "levels/level10/Level10FlameDragController.h"

#include "levels/level10/Level10Controller.h"

void Level10FlameDragController::reset() {
    flame->transform().SetPosition(flameRef->transform().position());
    flame->SetActive(true);
    bigFlame->SetActive(false);
}

void Level10FlameDragController::OnMouseDown() {
    if (!level10Controller->canPlay()) return;
    drag.Grip(flame->transform());
}

void Level10FlameDragController::OnMouseDrag() {
    if (!level10Controller->canPlay()) return;
    drag.Follow(flame->transform());
}

void Level10FlameDragController::OnMouseUp() {
    // A release after play has stopped leaves the match where the drag left it.
    if (!level10Controller->canPlay()) return;
    if (levels::DroppedOn(*flame, *alpaga)) {
        // The lantern is lit; the alpaca still has to be tapped.
        flame->SetActive(false);
        bigFlame->SetActive(true);
        return;
    }
    reset();
    level10Controller->lose();
}
