/*
 * Passes one call on to each listed butterfly, and passes outcomes and play queries up to the
 * level controller.
 */
#include "levels/level29/Level12ButterfliesController.h"

#include "levels/level29/Level12ButterflyController.h"
#include "levels/level29/Level13Controller.h"

void Level12ButterfliesController::reset() {
    for (engine::GameObject* butterfly : butterflies)
        butterfly->GetComponent<Level12ButterflyController>()->reset();
}

void Level12ButterfliesController::stop() {
    for (engine::GameObject* butterfly : butterflies)
        butterfly->GetComponent<Level12ButterflyController>()->stop();
}

void Level12ButterfliesController::win() {
    // Stopping comes first because a butterfly still climbing could reach its top and report a
    // loss after the win.
    stop();
    level13Controller->win();
}

void Level12ButterfliesController::lose() {
    level13Controller->lose();
    reset();
}

bool Level12ButterfliesController::canPlay() const { return level13Controller->canPlay(); }
