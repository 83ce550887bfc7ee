/*
 * Moves the key after the finger while play is on and lets its trigger contacts decide the level:
 * the chest wins, a hedge loses.
 */
#include "levels/level49/Level49.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "levels/protocol/Movers.h"

void Level49Controller::OnEnable() {
    m_play.Activate([this] { keyController->reset(); });
}

void Level49Controller::OnDisable() { m_play.Deactivate(*this); }

void Level49HoleController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!level49Controller->canPlay() || other.gameObject().name() != "Key") return;
    level49Controller->win();
}

// Leaves canDrag alone, so a caller that must also end the drag clears it itself.
void Level49KeyController::reset() {
    key->transform().SetPosition(keyRef->transform().position());
    key->SetActive(true);
}

void Level49KeyController::OnMouseDown() {
    if (!level49Controller->canPlay()) return;
    canDrag = true;
    drag.Grip(key->transform());
}

void Level49KeyController::OnMouseDrag() {
    if (!level49Controller->canPlay() || !canDrag) return;
    engine::Transform& at = key->transform();
    // With the finger 1 unit away and still, the key needs four calls of 0.25 to arrive.
    at.SetPosition(levels::StepTowards(at.position(), drag.Target(scene()), kMaxStep));
}

void Level49WallController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!level49Controller->canPlay() || other.gameObject().name() != "Key") return;
    // With the drag ended, a finger still held down cannot pull the key off its marker; it takes a
    // new press.
    key->canDrag = false;
    key->reset();
    level49Controller->lose();
}
