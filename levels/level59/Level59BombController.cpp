/*
 * Drives the bomb's number by a named repeating operation that loses the level at zero.
 */
#include "levels/level59/Level59BombController.h"

#include <string>

#include "levels/level59/Level59Controller.h"

Level59BombController::Level59BombController() {
    RegisterOperation("tick", [this] { tick(); });
}

void Level59BombController::Awake() {
    numberText->sortingOrder = 4;
    reset();
}

void Level59BombController::reset() {
    // Called off before rescheduling, so that Awake and a later activation do not both leave ticks
    // running.
    CancelInvoke();
    count = initCount;
    numberText->text = std::to_string(count);
    InvokeRepeating("tick", 1, 1);
}

void Level59BombController::stop() { CancelInvoke(); }

void Level59BombController::tick() {
    // A tick that falls while play is off is dropped, not made up later.
    if (!level59Controller->canPlay()) return;
    --count;
    numberText->text = std::to_string(count);
    if (count == 0) {
        CancelInvoke();
        level59Controller->lose();
    }
}
