/*
 * Runs level 20 from staging to outcome. A press on the string starts a swipe, a long enough drag
 * stops play and sets `moveBaloon`, and `Update` then carries the balloon up and reports the win.
 * A tap on the balloon loses instead, but only while play is on.
 */
#include "levels/level20/Level20.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "levels/protocol/Movers.h"

void Level20Controller::OnEnable() {
    m_play.Activate([this] { baloonlaceController->reset(); });
}

void Level20Controller::OnDisable() { m_play.Deactivate(*this); }

void Level20BaloonController::OnMouseUp() {
    if (!level20Controller->canPlay()) return;
    level20Controller->lose();
}

void Level20BaloonLaceController::reset() {
    moveBaloon = false;
    baloon->transform().SetPosition(baloonRef->transform().position());
}

void Level20BaloonLaceController::OnMouseDown() {
    if (!level20Controller->canPlay()) return;
    swipe.Press(scene());
}

void Level20BaloonLaceController::OnMouseDrag() {
    if (!level20Controller->canPlay()) return;
    if (std::abs(swipe.Moved(scene()).x) < kCut) return;
    level20Controller->stop();
    moveBaloon = true;
}

void Level20BaloonLaceController::Update() {
    if (!moveBaloon) return;
    const engine::Vec3 base = baloonRef->transform().position();
    engine::Transform& balloon = baloon->transform();
    balloon.SetPosition(levels::StepTowards(balloon.position(), base + engine::Vec3{0, kRise, 0},
                                            speed * scene().time().deltaTime));
    // The win comes within 0.1 of the top: after 9.9 of the 10 units, about 1.98 s at speed 5.
    if (balloon.position().y >= base.y + kRise - kMargin) {
        moveBaloon = false;
        level20Controller->win();
    }
}
