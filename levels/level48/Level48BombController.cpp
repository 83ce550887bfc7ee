/*
 * Counts down once a second from initCount, shows the number and loses the level at zero. Ticks
 * that come while play is off leave the count as it is.
 */
#include "levels/level48/Level48BombController.h"

#include <string>

#include "levels/level48/Level48Controller.h"

Level48BombController::Level48BombController() {
    RegisterOperation("tick", [this] { tick(); });
}

void Level48BombController::Awake() {
    numberText->sortingOrder = 4;
    reset();
}

void Level48BombController::reset() {
    // Otherwise a second reset would leave two timers counting down together.
    CancelInvoke();
    count = initCount;
    numberText->text = std::to_string(count);
    InvokeRepeating("tick", 1, 1);
}

void Level48BombController::stop() { CancelInvoke(); }

void Level48BombController::tick() {
    if (!level48Controller->canPlay()) return;
    --count;
    numberText->text = std::to_string(count);
    if (count == 0) {
        CancelInvoke();
        level48Controller->lose();
    }
}
