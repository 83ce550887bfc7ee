/*
 * Moves the button to a random spot between two markers and turns a tap on it into a win while
 * play is on.
 */
#include "levels/level65/Level65ButtonController.h"

#include "engine/core/Scene.h"
#include "levels/level65/Level65BombController.h"
#include "levels/level65/Level65Controller.h"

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
    // Drops the pending "lose" before the win is reported, so the bomb does not go off afterwards.
    level65BombController->CancelInvoke();
    level65Controller->win();
}
