/*
 * Runs the painting from drag to outcome. A pot's release is tested against the light, the pot
 * goes home, and the drop then goes to the order checker or straight to a loss. The checker lights
 * the lamps and schedules the win.
 */
#include "levels/level38/Level38.h"

void Level38Controller::OnEnable() {
    m_play.Activate([this] { paintsController->reset(); });
}

void Level38Controller::OnDisable() { m_play.Deactivate(*this); }

void Level38PaintController::reset() { paint->transform().SetPosition(paintRef->transform().position()); }

void Level38PaintController::OnMouseDown() {
    if (!level38Controller->canPlay()) return;
    drag.Grip(paint->transform());
}

void Level38PaintController::OnMouseDrag() {
    if (!level38Controller->canPlay()) return;
    drag.Follow(paint->transform());
}

void Level38PaintController::OnMouseUp() {
    if (!level38Controller->canPlay()) return;
    // Tested before reset moves the pot, or the drop would be judged at the marker.
    const bool onPicture = levels::DroppedOn(*paint, *picture);
    reset();
    if (onPicture)
        paintsController->paint(index);
    else
        level38Controller->lose();
}

void Level38PaintsController::reset() {
    currentCode.clear();
    for (engine::GameObject* color : colors) color->SetActive(false);
    for (Level38PaintController* pot : paints) pot->reset();
}

void Level38PaintsController::paint(int index) {
    if (index > 2) {
        level38Controller->lose();
        scheduleWinWhenDone();
        return;
    }
    const std::string candidate = currentCode + std::to_string(index);
    if (candidate.size() > code.size()) return;  // the light is done: a further pot only goes home
    // With "0" applied, index 1 gives "01", the start of "012", and is kept; index 2 gives "02"
    // and loses, leaving currentCode as it was.
    if (code.compare(0, candidate.size(), candidate) == 0) {
        currentCode = candidate;
        colors[static_cast<std::size_t>(index)]->SetActive(true);
    } else {
        level38Controller->lose();
    }
    scheduleWinWhenDone();
}

void Level38PaintsController::scheduleWinWhenDone() {
    if (currentCode.size() != code.size()) return;
    // Registered on first need; the check keeps a later round from registering it again.
    if (!HasOperation(kWin)) RegisterOperation(kWin, [this] { level38Controller->win(); });
    Invoke(kWin, kWinDelay);
}
