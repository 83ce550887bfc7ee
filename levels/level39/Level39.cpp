/*
 * Plays the level as a chain: the coin dropped in the slot disappears and shows the tray, the
 * tray's activation starts the wait for the screen, and a tap on the tray wins. Letting the coin
 * go elsewhere or pressing a button loses. The pointer handlers do nothing while play is off.
 */
#include "levels/level39/Level39.h"

#include "engine/render/SpriteRenderer.h"

void Level45Controller::OnEnable() {
    m_play.Activate([this] { touchController->reset(); }, [this] { rectLeftController->reset(); },
                    [this] { rectRightController->reset(); });
}

void Level45Controller::OnDisable() { m_play.Deactivate(*this); }

void Level45ErrorController::OnMouseUp() {
    if (!level45Controller->canPlay()) return;
    level45Controller->lose();
}

void Level45RectLeftController::reset() { rectLeft->SetActive(false); }

void Level45RectLeftController::Start() {
    textMesh1->sortingOrder = kTextOrder;
    textMesh2->sortingOrder = kTextOrder;
}

void Level45RectRightController::Awake() {
    // The name must be registered before OnEnable invokes it; done here, it is not repeated at
    // each showing.
    RegisterOperation("showRectLeft", [this] { showRectLeft(); });
}

void Level45RectRightController::OnEnable() { Invoke("showRectLeft", kShowRectLeftDelay); }

void Level45RectRightController::reset() {
    // Without this, a reset within the 2 s could be followed by the screen lighting up in the new
    // round.
    CancelInvoke();
    rectRight->SetActive(false);
}

void Level45RectRightController::showRectLeft() { rectLeft->SetActive(true); }

void Level45TouchController::reset() {
    touch->transform().SetPosition(touchRef->transform().position());
    // A successful drop hides the coin, so moving it back is not enough.
    touch->SetActive(true);
}

void Level45TouchController::OnMouseDown() {
    if (!level45Controller->canPlay()) return;
    drag.Grip(touch->transform());
}

void Level45TouchController::OnMouseDrag() {
    if (!level45Controller->canPlay()) return;
    drag.Follow(touch->transform());
}

void Level45TouchController::OnMouseUp() {
    if (!level45Controller->canPlay()) return;
    if (levels::DroppedOn(*touch, *here)) {
        // The coin is in: the tray opens with the treat, nothing is reported yet.
        touch->SetActive(false);
        rectRight->SetActive(true);
        return;
    }
    reset();
    level45Controller->lose();
}

void Level45WinController::OnMouseUp() {
    if (!level45Controller->canPlay()) return;
    level45Controller->win();
}
