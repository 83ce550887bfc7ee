/*
 * Shows the reset button pressed while play is on; on release it restores the raised look, then
 * reports the loss.
 */
#include "levels/level15/Level15ResetController.h"

#include "levels/level15/Level15Controller.h"

void Level15ResetController::OnMouseDown() {
    if (!level15Controller->canPlay()) return;
    buttonOff->SetActive(false);
    buttonOn->SetActive(true);
}

void Level15ResetController::OnMouseUp() {
    if (!level15Controller->canPlay()) return;
    buttonOff->SetActive(true);
    buttonOn->SetActive(false);
    level15Controller->lose();
}
