/*
 * Stages the level on enable by handing the crosshair's reset to the play flag.
 */
#include "levels/level33/Level33Controller.h"

#include "levels/level33/Level33TargetController.h"

void Level33Controller::OnEnable() {
    m_play.Activate([this] { targetController->reset(); });
}

void Level33Controller::OnDisable() { m_play.Deactivate(*this); }
