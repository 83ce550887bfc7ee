/*
 * Runs the level: a press grips the dog or the kennel, drag frames move it, and the kennel wins on
 * reaching the finish marker. Each keeps its own canDrag, and the press and drag handlers check
 * the play flag first.
 */
#include "levels/level55/Level55.h"

#include <algorithm>

void Level55Controller::OnEnable() {
    m_play.Activate([this] { dogController->reset(); }, [this] { kennelController->reset(); },
                    [this] { bombController->reset(); });
}

// Deactivate calls off the delayed calls of every behaviour of the group, the bomb's ticks among them.
void Level55Controller::OnDisable() { m_play.Deactivate(*this); }

void Level55DogController::reset() {
    canDrag = false;
    dog->transform().SetPosition(dogRef->transform().position());
}

void Level55DogController::OnMouseDown() {
    if (!level55Controller->canPlay()) return;
    drag.Grip(dog->transform());
    canDrag = true;
}

void Level55DogController::OnMouseDrag() {
    if (!level55Controller->canPlay() || !canDrag) return;
    const engine::Vec3 home = dogRef->transform().position();
    // Measured from home, not from the last frame, so the lean cannot build up: a pull 2 units to
    // the right puts the dog at home.x + 0.3.
    const float pulled = drag.Target(dog->scene()).x - home.x;
    dog->transform().SetPosition({home.x + std::clamp(pulled, -kLean, kLean), home.y, home.z});
}

// Runs whatever the play flag, so the dog springs back even if play ended during the drag.
void Level55DogController::OnMouseUp() { reset(); }

void Level55KennelController::reset() {
    canDrag = false;
    kennel->transform().SetPosition(kennelRef->transform().position());
}

void Level55KennelController::OnMouseDown() {
    if (!level55Controller->canPlay()) return;
    drag.Grip(kennel->transform());
    canDrag = true;
}

void Level55KennelController::OnMouseDrag() {
    if (!level55Controller->canPlay() || !canDrag) return;
    engine::Transform& transform = kennel->transform();
    const engine::Vec3 target = drag.Target(kennel->scene());
    transform.SetPosition({target.x, transform.position().y, 0});
    // At or past the finish counts, since one frame may step over the exact x, from -4.5 to -4.7
    // for instance.
    if (transform.position().x <= kennelRefFinal->transform().position().x) level55Controller->win();
}
