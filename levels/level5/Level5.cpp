/*
 * Switches play with the group's activation and turns a compass tap into a win or a loss.
 */
#include "levels/level5/Level5.h"

void Level30Controller::OnEnable() { m_play.Activate(); }

void Level30Controller::OnDisable() { m_play.Deactivate(*this); }

void Level30CompassController::OnMouseUp() {
    if (!level30Controller->canPlay()) return;
    if (id == kWorking)
        level30Controller->win();
    else
        level30Controller->lose();
}
