/*
 * Starts the butterflies afresh through the play flag each time the level is enabled.
 */
#include "levels/level46/Level46Controller.h"

#include "levels/level46/Level46ButterfliesController.h"

void Level46Controller::OnEnable() {
    m_play.Activate([this] { butterfliesController->reset(); });
}

void Level46Controller::OnDisable() { m_play.Deactivate(*this); }
