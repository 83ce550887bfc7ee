/*
 * Runs the string's reset as the play flag's activation step, and deactivates the flag on disable.
 */
#include "levels/level20/Level20Controller.h"

#include "levels/level20/Level20BaloonLaceController.h"

void Level20Controller::OnEnable() {
    m_play.Activate([this] { baloonlaceController->reset(); });
}

void Level20Controller::OnDisable() { m_play.Deactivate(*this); }
