/*
 * Connects activation to play: enabling passes the resets of the binoculars and the stars to the
 * play flag, disabling deactivates it.
 */
#include "levels/level40/Level40Controller.h"

#include "levels/level40/Level40Binocular.h"
#include "levels/level40/Level40StarsController.h"

void Level40Controller::OnEnable() {
    m_play.Activate([this] { binocularController->reset(); }, [this] { starsController->reset(); });
}

void Level40Controller::OnDisable() { m_play.Deactivate(*this); }
