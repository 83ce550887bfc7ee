/*
 * Plays the level in two moves, aiming and shooting. A good drop swaps the dragged crosshair for
 * the one on the duck, and that one's tint is the only record of having aimed. The duck's tap
 * reads it to choose between win and loss.
 */
#include "levels/level33/Level33.h"

#include "levels/protocol/Tint.h"

void Level33Controller::OnEnable() {
    m_play.Activate([this] { targetController->reset(); });
}

void Level33Controller::OnDisable() { m_play.Deactivate(*this); }

void Level33DuckController::OnMouseUp() {
    if (!level33Controller->canPlay()) return;
    if (levels::ShownByTint(*targetFinal))
        level33Controller->win();
    else
        level33Controller->lose();
}

void Level33TargetController::reset() {
    levels::HideByTint(*targetRefFinal);
    target->transform().SetPosition(targetRef->transform().position());
    // Undoes the deactivation made by a good drop; otherwise the next round would have no
    // crosshair to drag.
    target->SetActive(true);
}

void Level33TargetController::OnMouseDown() {
    if (!level33Controller->canPlay()) return;
    drag.Grip(target->transform());
}

void Level33TargetController::OnMouseDrag() {
    if (!level33Controller->canPlay()) return;
    drag.Follow(target->transform());
}

void Level33TargetController::OnMouseUp() {
    if (!level33Controller->canPlay()) return;
    if (levels::DroppedOn(*target, *duck)) {
        // Aimed; the duck still has to be tapped.
        target->SetActive(false);
        levels::ShowByTint(*targetRefFinal);
        return;
    }
    // A missed crosshair goes home before the loss is reported.
    reset();
    level33Controller->lose();
}
