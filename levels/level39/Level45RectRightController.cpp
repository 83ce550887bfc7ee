/*
 * Lights the screen a fixed delay after the tray appears, through a named operation registered in
 * Awake().
 */
#include "levels/level39/Level45RectRightController.h"

void Level45RectRightController::Awake() {
    RegisterOperation("showRectLeft", [this] { showRectLeft(); });
}

void Level45RectRightController::OnEnable() { Invoke("showRectLeft", kShowRectLeftDelay); }

void Level45RectRightController::reset() {
    // A call still pending would light the screen after the reset.
    CancelInvoke();
    rectRight->SetActive(false);
}

void Level45RectRightController::showRectLeft() { rectLeft->SetActive(true); }
