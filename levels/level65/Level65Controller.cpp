#include "levels/level65/Level65Controller.h"

#include "levels/level65/Level65BombController.h"
#include "levels/level65/Level65ButtonController.h"

void Level65Controller::OnEnable() {
    m_play.Activate([this] { bombController->reset(); }, [this] { buttonController->reset(); });
}

// Deactivate calls off the delayed calls of every behaviour of the group, the bomb's "lose" among them.
void Level65Controller::OnDisable() { m_play.Deactivate(*this); }
