/*
 * Runs one butterfly's cycle: reset puts it on its marker and schedules the climb, fixed steps
 * raise it, and a tap or the top ends the round through the group.
 */
#include "levels/level29/Level12ButterflyController.h"

#include "engine/core/Scene.h"
#include "levels/level29/Level12ButterfliesController.h"
#include "levels/protocol/Movers.h"

Level12ButterflyController::Level12ButterflyController() {
    RegisterOperation("move", [this] { move(); });
}

void Level12ButterflyController::reset() {
    butterfly->transform().SetPosition(butterflyRef->transform().position());
    // Without this a butterfly reset in mid-climb would set off again at the next fixed step,
    // skipping the delay.
    moving = false;
    Invoke("move", kTakeOffDelay);
}

void Level12ButterflyController::FixedUpdate() {
    if (!moving) return;
    const engine::Vec3 top = butterflyRef->transform().position() + engine::Vec3{0, kClimb, 0};
    engine::Transform& at = butterfly->transform();
    // Speed 2 with a delta of 0.02 s gives a step of 0.04 units.
    at.SetPosition(levels::StepTowards(at.position(), top, speed * scene().time().Delta()));
    // Got away: lost whatever the play flag says.
    if (at.position().y >= top.y) butterfliesController->lose();
}

void Level12ButterflyController::OnMouseUp() {
    if (!butterfliesController->canPlay()) return;
    if (id == kMothId)
        butterfliesController->win();
    else
        butterfliesController->lose();
}
