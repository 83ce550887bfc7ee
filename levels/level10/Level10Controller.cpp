/*
 * Has the drag behaviour restore match and lantern each time the level is enabled.
 */
#include "levels/level10/Level10Controller.h"

#include "levels/level10/Level10FlameDragController.h"

void Level10Controller::OnEnable() {
    m_play.Activate([this] { flameDragController->reset(); });
}

void Level10Controller::OnDisable() { m_play.Deactivate(*this); }
