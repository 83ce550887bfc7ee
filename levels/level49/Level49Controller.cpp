/*
 * Puts the key back on its marker each time the level is enabled.
 */
#include "levels/level49/Level49Controller.h"

#include "levels/level49/Level49KeyController.h"

void Level49Controller::OnEnable() {
    m_play.Activate([this] { keyController->reset(); });
}

void Level49Controller::OnDisable() { m_play.Deactivate(*this); }
