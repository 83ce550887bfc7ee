#include "levels/level72/Level72.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "levels/protocol/Movers.h"

void Level72Controller::OnEnable() {
    m_play.Activate([this] { circlesController->reset(); });
}

void Level72Controller::OnDisable() { m_play.Deactivate(*this); }

namespace {

void SetTouchable(engine::GameObject& circle, bool on) {
    if (auto* collider = circle.GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(on);
}

bool SameWithin(float a, float b, float relative) {
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

}  // namespace

Level72CirclesController::Level72CirclesController() {
    RegisterOperation("shrinkCircle", [this] { shrinkCircle(); });
}

void Level72CirclesController::reset() {
    CancelInvoke();
    shrinking = false;
    SetTouchable(*circle1, false);
    circle1->transform().localScale = initSize->transform().localScale;
    Invoke("shrinkCircle", kShrinkDelay);
}

void Level72CirclesController::shrinkCircle() { shrinking = true; }

void Level72CirclesController::Update() {
    if (!shrinking) return;
    engine::Vec3& scale = circle1->transform().localScale;
    const engine::Vec3 target = shrinkTowards->transform().localScale;
    scale = levels::StepTowards(scale, target, kShrinkSpeed * scene().time().Delta());
    if (SameWithin(scale.x, target.x, 1e-6f)) {
        shrinking = false;
        SetTouchable(*circle1, true);
    }
}

void Level72CirclesController::OnDisable() { shrinking = false; }

void Level72ControllerLose::OnMouseUp() {
    if (!level72Controller->canPlay()) return;
    level72Controller->lose();
}

void Level72ControllerWin::OnMouseUp() {
    if (!level72Controller->canPlay()) return;
    level72Controller->win();
}
