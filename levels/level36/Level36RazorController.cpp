/*
 * Moves the razor while the moving flag is set: go() raises it, Update() steps x, and arrival,
 * reset() or disabling clears it.
 */
#include "levels/level36/Level36RazorController.h"

#include "engine/core/Scene.h"
#include "levels/protocol/Movers.h"

void Level36RazorController::go() {
    scratch->SetActive(true);
    moving = true;
}

void Level36RazorController::reset() {
    scratch->SetActive(false);
    razor->transform().SetPosition(razorRef->transform().position());
    moving = false;
}

void Level36RazorController::Update() {
    if (!moving) return;
    engine::Transform& track = razor->transform();
    const engine::Vec3 from = track.localPosition;
    track.localPosition = levels::Interpolate(from, {kEndX, from.y, from.z}, scene().time().deltaTime);
    // The threshold lies 0.01 short of kEndX: 6.441 ends the glide, 6.43 does not.
    if (track.localPosition.x > kArrivedX) moving = false;
}
