#include "levels/level65/Level65.h"

#include "engine/core/Scene.h"

void Level65Controller::OnEnable() {
    m_play.Activate([this] { bombController->reset(); }, [this] { buttonController->reset(); });
}

// Deactivate calls off the delayed calls of every behaviour of the group, the bomb's "lose" among them.
void Level65Controller::OnDisable() { m_play.Deactivate(*this); }

void Level65ButtonController::reset() {
    engine::Random& random = button->scene().random();
    const engine::Vec3 left = leftCorner->transform().position();
    const engine::Vec3 right = rightCorner->transform().position();
    engine::Transform& transform = button->transform();
    transform.SetPosition(
        {random.Range(left.x, right.x), random.Range(left.y, right.y), transform.position().z});
}

void Level65ButtonController::OnMouseUp() {
    if (!level65Controller->canPlay()) return;
    level65BombController->stop();
    level65Controller->win();
}

void Level65Win::OnMouseUp() {
    if (!level65Controller->canPlay()) return;
    level65Controller->bombController->stop();
    level65Controller->win();
}
