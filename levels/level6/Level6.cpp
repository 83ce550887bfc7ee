/*
 * Runs a level settled by one swipe: a press made during play opens it, and a drag past either
 * limit closes it and reports through the controller.
 */
#include "levels/level6/Level6.h"

void Level17Controller::OnEnable() { m_play.Activate(); }

void Level17Controller::OnDisable() { m_play.Deactivate(*this); }

void Level17ScrollController::OnMouseDown() {
    if (!level17Controller->canPlay()) return;
    active = true;
    swipe.Press(scene());
}

void Level17ScrollController::OnMouseDrag() {
    if (!level17Controller->canPlay() || !active) return;
    const float dx = swipe.Moved(scene()).x;
    // A dx of 0.1 loses and -2.5 wins; anything between, such as -2.4, leaves the swipe open.
    if (dx >= kLoseRight) {
        active = false;
        level17Controller->lose();
    } else if (dx <= -kWinLeft) {
        active = false;
        level17Controller->win();
    }
}
