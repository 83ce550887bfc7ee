#include "levels/level55/Level55.h"

#include <string>

void Level55Controller::OnEnable() {
    m_play.Activate([this] { dogController->reset(); }, [this] { bombController->reset(); });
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
    engine::Transform& transform = dog->transform();
    const engine::Vec3 target = drag.Target(dog->scene());
    transform.SetPosition({target.x, transform.position().y, 0});
    if (transform.position().x >= dogRefFinal->transform().position().x) level55Controller->win();
}
