/*
 * Lifts one butterfly on each physics step once its delayed take-off has fired, and reports a tap
 * or an escape to the group's controller.
 */
#include "levels/level46/Level46ButterflyController.h"

#include "engine/core/Scene.h"
#include "levels/level46/Level46ButterfliesController.h"
#include "levels/protocol/Movers.h"

void Level46ButterflyController::reset() {
    butterfly->transform().SetPosition(butterflyRef->transform().position());
    moving = false;
    CancelInvoke();
    if (!HasOperation("move")) RegisterOperation("move", [this] { move(); });
    Invoke("move", kTakeOff);
}

void Level46ButterflyController::FixedUpdate() {
    if (!moving) return;
    engine::Transform& at = butterfly->transform();
    const engine::Vec3 now = at.position();
    // The target moves up along with the butterfly, so speed alone sets the pace.
    at.SetPosition(
        levels::StepTowards(now, now + engine::Vec3{0, kEscape, 0}, speed * scene().time().Delta()));
    // The height counts from this butterfly's own marker, though a swap may have given it
    // another's height.
    if (at.position().y >= butterflyRef->transform().position().y + kEscape) butterfliesController->lose();
}

void Level46ButterflyController::OnMouseUp() {
    if (!butterfliesController->canPlay()) return;
    if (id == kWinningId)
        butterfliesController->win();
    else
        butterfliesController->lose();
}
