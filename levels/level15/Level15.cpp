/*
 * Keeps a string of 0s and 1s in step with the number buttons and compares it with the stored code
 * when the open button is released. A mismatch loses at once; a match swaps the boxes, hides the
 * row, stops play and wins after a delay. Enabling the level restores the closed chest and the
 * black buttons.
 */
#include "levels/level15/Level15.h"

void Level15Controller::OnEnable() {
    m_play.Activate([this] { buttonsController->reset(); });
}

void Level15Controller::OnDisable() { m_play.Deactivate(*this); }

void Level15ButtonController::reset() {
    buttonBlack->SetActive(true);
    buttonRed->SetActive(false);
    status = 0;
}

void Level15ButtonController::OnMouseUp() {
    if (!buttonsController->canPlay()) return;
    int value = 0;
    if (status != 0) {
        reset();
    } else {
        buttonBlack->SetActive(false);
        buttonRed->SetActive(true);
        status = 1;
        value = 1;
    }
    buttonsController->updateCode(index, value);
}

Level15ButtonsController::Level15ButtonsController() {
    // checkCode() invokes the delayed win by this name, so the two strings must match.
    RegisterOperation("win", [this] { win(); });
}

void Level15ButtonsController::updateCode(int index, int value) {
    const auto at = static_cast<std::size_t>(index);
    // Replaces one character and keeps the rest: "00000" with index 2 and value 1 becomes "00" +
    // "1" + "00". The tail's length is taken from `code`, so both strings must be equally long and
    // index must lie within them.
    currentCode =
        currentCode.substr(0, at) + std::to_string(value) + currentCode.substr(at + 1, code.size() - at - 1);
}

void Level15ButtonsController::checkCode() {
    if (currentCode != code) {
        level15Controller->lose();
        return;
    }
    box->SetActive(false);
    boxOpen->SetActive(true);
    buttons->SetActive(false);
    // Nothing in the scene answers during the second before the win: the open and reset buttons
    // are still there, and a "play" still due from an earlier loss must not wake them.
    level15Controller->stop();
    Invoke("win", kWinDelay);
}

void Level15ButtonsController::win() { level15Controller->win(); }

bool Level15ButtonsController::canPlay() const { return level15Controller->canPlay(); }

void Level15ButtonsController::reset() {
    // Set directly, because a button's own reset() changes its look and status but does not call
    // updateCode().
    currentCode = "00000";
    box->SetActive(true);
    boxOpen->SetActive(false);
    buttons->SetActive(true);
    for (Level15ButtonController* button : buttonsRB) button->reset();
}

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
