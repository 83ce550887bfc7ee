/*
 * Hands the play flag the fruits' reset to stage with on enabling.
 */
#include "levels/level34/Level34Controller.h"

#include "levels/level34/Level34FruitsController.h"

void Level34Controller::OnEnable() {
    m_play.Activate([this] { fruitsController->reset(); });
}

void Level34Controller::OnDisable() { m_play.Deactivate(*this); }
