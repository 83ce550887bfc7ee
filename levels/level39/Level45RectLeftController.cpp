/*
 * Hides the lit screen on reset and orders its two text lines once at start.
 */
#include "levels/level39/Level45RectLeftController.h"

#include "engine/render/SpriteRenderer.h"

void Level45RectLeftController::reset() { rectLeft->SetActive(false); }

void Level45RectLeftController::Start() {
    textMesh1->sortingOrder = kTextOrder;
    textMesh2->sortingOrder = kTextOrder;
}
