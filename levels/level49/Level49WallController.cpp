/*
 * Turns the key's contact with a hedge into a loss.
 */
#include "levels/level49/Level49WallController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "levels/level49/Level49Controller.h"
#include "levels/level49/Level49KeyController.h"

void Level49WallController::OnTriggerEnter2D(engine::Collider2D& other) {
    // Matched by object name: rename "Key" and the hedges stop reacting to it.
    if (!level49Controller->canPlay() || other.gameObject().name() != "Key") return;
    key->canDrag = false;
    key->reset();
    level49Controller->lose();
}
