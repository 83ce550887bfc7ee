/*
 * Stages the button swap with two delayed calls, whose registered names must match the strings
 * passed to Invoke.
 */
#include "levels/level71/Level71ButtonsController.h"

Level71ButtonsController::Level71ButtonsController() {
    RegisterOperation("showText", [this] { showText(); });
    RegisterOperation("showButton", [this] { showButton(); });
}

void Level71ButtonsController::reset() {
    // A schedule from an earlier staging must not swap the buttons early.
    CancelInvoke();
    buttonGreen->SetActive(false);
    textWin->SetActive(false);
    textDie->SetActive(false);
    buttonDie->SetActive(true);
    // Both delays count from this reset, so the first text stays up for 4 - 2 = 2 seconds before
    // the swap hides it.
    Invoke("showText", kTextDelay);
    Invoke("showButton", kButtonDelay);
}

void Level71ButtonsController::showText() { textDie->SetActive(true); }

void Level71ButtonsController::showButton() {
    textDie->SetActive(false);
    buttonDie->SetActive(false);
    buttonGreen->SetActive(true);
    textWin->SetActive(true);
}
