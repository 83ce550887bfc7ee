#include "levels/level48/Level48.h"

#include <string>

void Level48Controller::OnEnable() {
    m_play.Activate([this] { toesController->reset(); }, [this] { bombController->reset(); });
}

// Deactivate calls off the delayed calls of every behaviour of the group, the bomb's ticks among them.
void Level48Controller::OnDisable() { m_play.Deactivate(*this); }

void Level48ToeController::reset() { toe->SetActive(true); }

void Level48ToeController::OnMouseUp() {
    if (!level48Controller->canPlay()) return;
    toesController->pickToe();
    toe->SetActive(false);
}

void Level48ToesController::reset() {
    for (Level48ToeController* toe : toes) toe->reset();
    count = 0;
}

void Level48ToesController::pickToe() {
    ++count;
    if (count == 10) level48Controller->win();
}
