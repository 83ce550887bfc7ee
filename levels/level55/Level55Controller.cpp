#include "levels/level55/Level55Controller.h"

#include "levels/level55/Level55BombController.h"
#include "levels/level55/Level55DogController.h"

void Level55Controller::OnEnable() {
    m_play.Activate([this] { dogController->reset(); }, [this] { bombController->reset(); });
}

// Deactivate calls off the delayed calls of every behaviour of the group, the bomb's ticks among them.
void Level55Controller::OnDisable() { m_play.Deactivate(*this); }
