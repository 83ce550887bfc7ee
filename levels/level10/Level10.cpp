/*
 * Plays the level as two gestures joined by one piece of state, whether bigFlame is active.
 * Dropping the match on the alpaca turns it on, and a later tap on the alpaca reads it to pick win
 * or loss. Enabling the level turns it off again through reset(). The pointer handlers do nothing
 * while canPlay() is false.
 */
#include "levels/level10/Level10.h"

void Level10Controller::OnEnable() {
    m_play.Activate([this] { flameDragController->reset(); });
}

void Level10Controller::OnDisable() { m_play.Deactivate(*this); }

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
    if (!level10Controller->canPlay()) return;
    if (levels::DroppedOn(*flame, *alpaga)) {
        // The lantern is lit; the alpaca still has to be tapped.
        flame->SetActive(false);
        bigFlame->SetActive(true);
        // Leaves before the loss below, with play still on.
        return;
    }
    reset();
    level10Controller->lose();
}

void Level10FlameLoseController::OnMouseUp() {
    if (!level10Controller->canPlay()) return;
    level10Controller->lose();
}

void Level10FlameWinController::OnMouseUp() {
    if (!level10Controller->canPlay()) return;
    if (bigFlame->activeSelf())
        level10Controller->win();
    else
        level10Controller->lose();
}
