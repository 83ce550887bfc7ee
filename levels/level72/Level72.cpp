/*
 * Dragging the ball resizes it for its height, and letting it go settles the level. The pointer
 * handlers share the controller's play flag and do nothing while it is off. Enabling the
 * controller passes the ball's reset to that flag's activation.
 */
#include "levels/level72/Level72.h"

#include <algorithm>

void Level72Controller::OnEnable() {
    m_play.Activate([this] { circlesController->reset(); });
}

void Level72Controller::OnDisable() { m_play.Deactivate(*this); }

void Level72CirclesController::reset() {
    circle1->transform().SetPosition(initSize->transform().position());
    circle1->transform().localScale = initSize->transform().localScale;
}

// Turns height into a 0 to 1 share of the way between the two markers, then blends their scales.
// With the built markers at y -2.3 and -0.28, a ball at -1.29 gets depth 0.5 and scale 0.71. The
// markers must differ in height, since their gap is the divisor.
void Level72CirclesController::SizeForDepth() {
    const float nearY = initSize->transform().position().y;
    const float farY = shrinkTowards->transform().position().y;
    // Below the start the ball stays at its start size; past the hoop, at the hoop's.
    const float depth = std::clamp((circle1->transform().position().y - nearY) / (farY - nearY), 0.0f, 1.0f);
    circle1->transform().localScale =
        engine::Lerp(initSize->transform().localScale, shrinkTowards->transform().localScale, depth);
}

bool Level72CirclesController::InHoop() const { return levels::DroppedOn(*circle1, *circle2); }

void Level72ControllerLose::OnMouseUp() {
    if (!level72Controller->canPlay()) return;
    level72Controller->lose();
}

void Level72ControllerWin::OnMouseDown() {
    if (!level72Controller->canPlay()) return;
    drag.Grip(circles->circle1->transform());
}

void Level72ControllerWin::OnMouseDrag() {
    if (!level72Controller->canPlay()) return;
    drag.Follow(circles->circle1->transform());
    circles->SizeForDepth();
}

void Level72ControllerWin::OnMouseUp() {
    if (!level72Controller->canPlay()) return;
    if (circles->InHoop()) {
        level72Controller->win();
        return;
    }
    circles->reset();
    level72Controller->lose();
}
