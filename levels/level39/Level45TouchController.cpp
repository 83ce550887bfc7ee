/*
 * Carries the coin from press to release: the press grips it, the drag moves it and the release
 * decides between opening the tray and losing.
 */
#include "levels/level39/Level45TouchController.h"

#include "levels/level39/Level45Controller.h"

void Level45TouchController::reset() {
    touch->transform().SetPosition(touchRef->transform().position());
    touch->SetActive(true);
}

void Level45TouchController::OnMouseDown() {
    if (!level45Controller->canPlay()) return;
    drag.Grip(touch->transform());
}

void Level45TouchController::OnMouseDrag() {
    if (!level45Controller->canPlay()) return;
    drag.Follow(touch->transform());
}

void Level45TouchController::OnMouseUp() {
    if (!level45Controller->canPlay()) return;
    if (levels::DroppedOn(*touch, *here)) {
        // The coin is in: the tray opens with the treat, nothing is reported yet.
        touch->SetActive(false);
        // Play stays on here, so a tap on the lollipop can still win; activating the tray also
        // starts the screen's delay.
        rectRight->SetActive(true);
        return;
    }
    reset();
    level45Controller->lose();
}
