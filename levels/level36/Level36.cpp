/*
 * Runs the shaver level from staging to outcome. Enabling hands the play flag the resets of razor,
 * word and batteries. A battery released on its slot raises the shared count, and the second one
 * sets the razor's moving flag, which Update then acts on frame by frame. A missed battery or word
 * loses, and the word on the bubble wins. The pointer handlers do nothing while canPlay() is
 * false.
 */
#include "levels/level36/Level36.h"

#include "engine/core/Scene.h"
#include "levels/protocol/Movers.h"
#include "levels/protocol/Tint.h"

void Level36Controller::OnEnable() {
    m_play.Activate([this] { razorController->reset(); }, [this] { textController->reset(); },
                    [this] { batteriesController->reset(); });
}

void Level36Controller::OnDisable() { m_play.Deactivate(*this); }

void Level36BatteriesController::reset() {
    batteryCount = 0;
    for (Level36BatteryController* battery : batteryControllers) battery->reset();
}

void Level36BatteriesController::incCount() {
    ++batteryCount;
    // Equality means only the step from 1 to 2 starts the razor.
    if (batteryCount == 2) razorController->go();
}

void Level36BatteryController::reset() {
    levels::HideByTint(*finalBattery);
    battery->SetActive(true);
    battery->transform().SetPosition(batteryRef->transform().position());
}

void Level36BatteryController::OnMouseDown() {
    if (!level36Controller->canPlay()) return;
    drag.Grip(battery->transform());
}

void Level36BatteryController::OnMouseDrag() {
    if (!level36Controller->canPlay()) return;
    drag.Follow(battery->transform());
}

void Level36BatteryController::OnMouseUp() {
    if (!level36Controller->canPlay()) return;
    if (levels::DroppedOn(*battery, *finalBattery)) {
        levels::ShowByTint(*finalBattery);
        battery->SetActive(false);
        batteriesController->incCount();
        // Without this return a counted battery would be put back and the level lost.
        return;
    }
    reset();
    level36Controller->lose();
}

void Level36RazorController::go() {
    scratch->SetActive(true);
    moving = true;
}

void Level36RazorController::reset() {
    scratch->SetActive(false);
    // The marker is not a child of the track, so position() is copied, not localPosition: the
    // build puts it at x -4.2, which is the track's -6.7 plus the razor's local start of 2.5.
    razor->transform().SetPosition(razorRef->transform().position());
    moving = false;
}

void Level36RazorController::Update() {
    if (!moving) return;
    engine::Transform& track = razor->transform();
    const engine::Vec3 from = track.localPosition;
    track.localPosition = levels::Interpolate(from, {kEndX, from.y, from.z}, scene().time().deltaTime);
    // Arrival is a threshold 0.01 short of kEndX: x at 6.441 ends the glide, 6.43 does not.
    if (track.localPosition.x > kArrivedX) moving = false;
}

void Level36TextController::reset() {
    text->SetActive(true);
    text->transform().SetPosition(textRef->transform().position());
}

void Level36TextController::OnMouseDown() {
    if (!level36Controller->canPlay()) return;
    drag.Grip(text->transform());
}

void Level36TextController::OnMouseDrag() {
    if (!level36Controller->canPlay()) return;
    drag.Follow(text->transform());
}

void Level36TextController::OnMouseUp() {
    if (!level36Controller->canPlay()) return;
    if (levels::DroppedOn(*text, *finalText)) {
        text->SetActive(false);
        level36Controller->win();
        return;
    }
    reset();
    level36Controller->lose();
}
