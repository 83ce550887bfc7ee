/*
 * Runs a level whose bomb is staged in two steps: activation shows it at rest, and the first frame
 * that accepts touches starts its countdown. The button is placed anew at activation. A tap on the
 * button or the fuse stops the bomb, then reports the win.
 */
#include "levels/level65/Level65.h"

#include "engine/core/Scene.h"
#include "flow/GameController.h"
#include "screens/UIController.h"

void Level65Controller::OnEnable() {
    m_armed = false;
    m_play.Activate(
        [this] {
            bombController->reset();  // shows 1
            bombController->stop();   // and waits for the player
        },
        [this] { buttonController->reset(); });
}

void Level65Controller::Update() {
    // Arming happens once per activation; without m_armed every playable frame would reset the
    // bomb and its countdown would start over each time.
    if (m_armed || !canPlay()) return;
    const UIController* screens = gameController->m_uiController;
    // With no UI controller there is no gate to wait for, so the bomb is armed at once.
    if (screens && !screens->ButtonsEnabled()) return;
    m_armed = true;
    bombController->reset();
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
