/*
 * Runs a level of waiting: activation puts the buttons back and queues two delayed calls, one
 * showing a text and one swapping red for green. The tap handlers report a win or a loss to the
 * controller, but only while play is on.
 */
#include "levels/level71/Level71.h"

void Level71Controller::OnEnable() {
    m_play.Activate([this] { buttonsController->reset(); });
}

void Level71Controller::OnDisable() { m_play.Deactivate(*this); }

Level71ButtonsController::Level71ButtonsController() {
    RegisterOperation("showText", [this] { showText(); });
    RegisterOperation("showButton", [this] { showButton(); });
}

void Level71ButtonsController::reset() {
    // A schedule from an earlier staging must not swap the buttons early.
    CancelInvoke();
    // An earlier try may have ended after the swap, so all four objects are put back.
    buttonGreen->SetActive(false);
    textWin->SetActive(false);
    textDie->SetActive(false);
    buttonDie->SetActive(true);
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

void Level71ClickCorrect::OnMouseUp() {
    if (!level71Controller->canPlay()) return;
    level71Controller->win();
}

void Level71ClickError::OnMouseUp() {
    if (!level71Controller->canPlay()) return;
    level71Controller->lose();
}
