/*
 * Hands the checker's reset to the activation step and ends play on deactivation.
 */
#include "levels/level38/Level38Controller.h"

#include "levels/level38/Level38PaintsController.h"

void Level38Controller::OnEnable() {
    m_play.Activate([this] { paintsController->reset(); });
}

void Level38Controller::OnDisable() { m_play.Deactivate(*this); }
