/*
 * Runs the balloons' reset as the play flag's activation step, and deactivates the flag on
 * disable.
 */
#include "levels/level28/Level28Controller.h"

#include "levels/level28/Level28BaloonsController.h"

void Level28Controller::OnEnable() {
    m_play.Activate([this] { baloonsController->reset(); });
}

void Level28Controller::OnDisable() { m_play.Deactivate(*this); }
