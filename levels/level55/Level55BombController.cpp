/*
 * Counts down by a repeating "tick", registered by name in the constructor so that it can be
 * scheduled by that name.
 */
#include "levels/level55/Level55BombController.h"

#include <string>

#include "levels/level55/Level55Controller.h"

Level55BombController::Level55BombController() {
    RegisterOperation("tick", [this] { tick(); });
}

void Level55BombController::Awake() {
    numberText->sortingOrder = 4;
    reset();
}

void Level55BombController::reset() {
    // The old ticks go first, so a reset during a countdown does not leave two series running.
    CancelInvoke();
    count = initCount;
    numberText->text = std::to_string(count);
    InvokeRepeating("tick", 1, 1);
}

void Level55BombController::stop() { CancelInvoke(); }

void Level55BombController::tick() {
    if (!level55Controller->canPlay()) return;
    --count;
    numberText->text = std::to_string(count);
    // From 15, the loss comes on the fifteenth tick counted with play on.
    if (count == 0) {
        CancelInvoke();
        level55Controller->lose();
    }
}
