#include "levels/level59/Level59Controller.h"

#include "levels/level59/Level59BombController.h"
#include "levels/level59/Level59BubblesController.h"

void Level59Controller::OnEnable() {
    m_play.Activate([this] { bubblesController->reset(); }, [this] { bombController->reset(); });
}

// Deactivate calls off the delayed calls of every behaviour of the group, the bomb's ticks among them.
void Level59Controller::OnDisable() { m_play.Deactivate(*this); }
