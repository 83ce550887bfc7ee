/*
 * Wins when the object named "Key" enters the trigger during play; other colliders are ignored.
 */
#include "levels/level49/Level49HoleController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "levels/level49/Level49Controller.h"

void Level49HoleController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!level49Controller->canPlay() || other.gameObject().name() != "Key") return;
    level49Controller->win();
}
