/*
 * Fruits report a loss or a win to one shared controller, whose play flag must be on.
 */
#include "levels/level73/Level73.h"

void Level73Controller::OnEnable() { m_play.Activate(); }

void Level73Controller::OnDisable() { m_play.Deactivate(*this); }

void Level73Lose::OnMouseUp() {
    if (!level73Controller->canPlay()) return;
    level73Controller->lose();
}

void Level73Win::OnMouseUp() {
    if (!level73Controller->canPlay()) return;
    level73Controller->win();
}
