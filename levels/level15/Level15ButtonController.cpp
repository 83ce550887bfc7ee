/*
 * Flips a code button between its two looks when a tap is released during play, then passes its
 * new digit to the shared pattern.
 */
#include "levels/level15/Level15ButtonController.h"

#include "levels/level15/Level15ButtonsController.h"

void Level15ButtonController::reset() {
    buttonBlack->SetActive(true);
    buttonRed->SetActive(false);
    status = 0;
}

void Level15ButtonController::OnMouseUp() {
    if (!buttonsController->canPlay()) return;
    int value = 0;
    if (status != 0) {
        // `value` stays 0 here, so a red button at index 2 turns "00100" back into "00000".
        reset();
    } else {
        buttonBlack->SetActive(false);
        buttonRed->SetActive(true);
        status = 1;
        value = 1;
    }
    buttonsController->updateCode(index, value);
}
