/*
 * Passes the ball's reset to the play flag's activation, and deactivates the flag on disable.
 */
#include "levels/level72/Level72Controller.h"

#include "levels/level72/Level72CirclesController.h"

void Level72Controller::OnEnable() {
    m_play.Activate([this] { circlesController->reset(); });
}

void Level72Controller::OnDisable() { m_play.Deactivate(*this); }
