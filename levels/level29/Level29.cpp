/*
 * Plays the butterfly round from staging to outcome. Enabling the level resets the group, which
 * resets each butterfly and schedules its climb. A tap or an escape then goes from the butterfly
 * to the group, and from there to the level controller's play flag.
 */
#include "levels/level29/Level29.h"

#include "engine/core/Scene.h"
#include "levels/protocol/Movers.h"

void Level13Controller::OnEnable() {
    m_play.Activate([this] { butterfliesController->reset(); });
}

void Level13Controller::OnDisable() { m_play.Deactivate(*this); }

void Level12ButterfliesController::reset() {
    for (engine::GameObject* butterfly : butterflies)
        butterfly->GetComponent<Level12ButterflyController>()->reset();
}

void Level12ButterfliesController::stop() {
    for (engine::GameObject* butterfly : butterflies)
        butterfly->GetComponent<Level12ButterflyController>()->stop();
}

void Level12ButterfliesController::win() {
    // A climb that reaches its top loses without asking the play flag, so the climbs must end
    // before the win is reported.
    stop();
    level13Controller->win();
}

void Level12ButterfliesController::lose() {
    level13Controller->lose();
    reset();
}

bool Level12ButterfliesController::canPlay() const { return level13Controller->canPlay(); }

Level12ButterflyController::Level12ButterflyController() {
    RegisterOperation("move", [this] { move(); });
}

void Level12ButterflyController::reset() {
    butterfly->transform().SetPosition(butterflyRef->transform().position());
    moving = false;
    Invoke("move", kTakeOffDelay);
}

void Level12ButterflyController::FixedUpdate() {
    if (!moving) return;
    // Measured from the marker, not from the butterfly, so the goal stays put during the climb: a
    // marker at y -2 gives a top at y 13.
    const engine::Vec3 top = butterflyRef->transform().position() + engine::Vec3{0, kClimb, 0};
    engine::Transform& at = butterfly->transform();
    at.SetPosition(levels::StepTowards(at.position(), top, speed * scene().time().Delta()));
    // Got away: lost whatever the play flag says.
    if (at.position().y >= top.y) butterfliesController->lose();
}

void Level12ButterflyController::OnMouseUp() {
    // Taps count only while play is on, unlike an escape.
    if (!butterfliesController->canPlay()) return;
    if (id == kMothId)
        butterfliesController->win();
    else
        butterfliesController->lose();
}
