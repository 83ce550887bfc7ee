/*
 * Passes a tap made during play to the group's count, then hides the toe until a reset.
 */
#include "levels/level48/Level48ToeController.h"

#include "levels/level48/Level48Controller.h"
#include "levels/level48/Level48ToesController.h"

void Level48ToeController::reset() { toe->SetActive(true); }

void Level48ToeController::OnMouseUp() {
    if (!level48Controller->canPlay()) return;
    toesController->pickToe();
    toe->SetActive(false);
}
