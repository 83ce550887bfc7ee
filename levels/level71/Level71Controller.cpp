/*
 * Switches play with the group, each activation also restarting the button schedule.
 */
#include "levels/level71/Level71Controller.h"

#include "levels/level71/Level71ButtonsController.h"

void Level71Controller::OnEnable() {
    m_play.Activate([this] { buttonsController->reset(); });
}

void Level71Controller::OnDisable() { m_play.Deactivate(*this); }
