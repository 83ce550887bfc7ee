/*
 * Hides a tapped star first, then tells the shared counter, so one star is not counted twice.
 */
#include "levels/level40/Level40StarController.h"

#include "levels/level40/Level40Controller.h"
#include "levels/level40/Level40StarsController.h"

void Level40StarController::reset() { star->SetActive(true); }

void Level40StarController::OnMouseUp() {
    if (!level40Controller->canPlay()) return;
    star->SetActive(false);
    starsController->incCount();
}
