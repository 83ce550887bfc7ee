/*
 * Runs the buttons' reset as the play flag's activation step, and deactivates the flag on disable.
 */
#include "levels/level15/Level15Controller.h"

#include "levels/level15/Level15ButtonsController.h"

void Level15Controller::OnEnable() {
    m_play.Activate([this] { buttonsController->reset(); });
}

void Level15Controller::OnDisable() { m_play.Deactivate(*this); }
