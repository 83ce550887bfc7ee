/*
 * Shows the open button pressed while play is on; on release it restores the raised look, then has
 * the pattern checked.
 */
#include "levels/level15/Level15OpenController.h"

#include "levels/level15/Level15ButtonsController.h"

void Level15OpenController::OnMouseDown() {
    if (!buttonsController->canPlay()) return;
    buttonOff->SetActive(false);
    buttonOn->SetActive(true);
}

void Level15OpenController::OnMouseUp() {
    if (!buttonsController->canPlay()) return;
    buttonOff->SetActive(true);
    buttonOn->SetActive(false);
    buttonsController->checkCode();
}
