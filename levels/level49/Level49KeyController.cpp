/*
 * Drags the key: a press during play grips it, and each drag call then steps it towards the
 * finger.
 */
#include "levels/level49/Level49KeyController.h"

#include "levels/level49/Level49Controller.h"
#include "levels/protocol/Movers.h"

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
    // Play can end in mid-drag, so the flag is checked on each call as well as at the press.
    if (!level49Controller->canPlay() || !canDrag) return;
    engine::Transform& at = key->transform();
    at.SetPosition(levels::StepTowards(at.position(), drag.Target(scene()), kMaxStep));
}
