#include "levels/level48/Level48Controller.h"

#include "levels/level48/Level48BombController.h"
#include "levels/level48/Level48ToesController.h"

void Level48Controller::OnEnable() {
    m_play.Activate([this] { toesController->reset(); }, [this] { bombController->reset(); });
}

// Deactivate calls off the delayed calls of every behaviour of the group, the bomb's ticks among them.
void Level48Controller::OnDisable() { m_play.Deactivate(*this); }
