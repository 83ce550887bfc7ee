/*
 * Stages the level on enable by handing the butterflies' reset to the play flag.
 */
#include "levels/level29/Level13Controller.h"

#include "levels/level29/Level12ButterfliesController.h"

void Level13Controller::OnEnable() {
    m_play.Activate([this] { butterfliesController->reset(); });
}

void Level13Controller::OnDisable() { m_play.Deactivate(*this); }
