/*
 * Turns balloon taps into a count or a loss, and reports the win at the third right one.
 */
#include "levels/level28/Level28.h"

void Level28Controller::OnEnable() {
    m_play.Activate([this] { baloonsController->reset(); });
}

void Level28Controller::OnDisable() { m_play.Deactivate(*this); }

void Level28BaloonController::OnMouseUp() {
    if (!level28Controller->canPlay()) return;
    // `kToPop` is this class's id value 1, not the counter's `kToPop`, which is the 3 pops needed.
    if (id != kToPop) {
        // The loss stages the level again: every balloon back, none popped.
        level28Controller->lose();
        return;
    }
    baloonsController->incCount();
    baloon->SetActive(false);
}

void Level28BaloonsController::incCount() {
    if (++count == kToPop) level28Controller->win();
}

void Level28BaloonsController::reset() {
    count = 0;
    for (engine::GameObject* baloon : baloons) baloon->SetActive(true);
}
