/*
 * Moves a loose piece with the pointer and, on release, either counts it as placed or sends it
 * back and loses.
 */
#include "levels/level95/Level35PartController.h"

#include "levels/level95/Level35Controller.h"
#include "levels/level95/Level35PuzzleController.h"
#include "levels/protocol/Tint.h"

void Level35PartController::reset() { part->transform().SetPosition(partRef->transform().position()); }

void Level35PartController::OnMouseDown() {
    if (!level35Controller->canPlay()) return;
    drag.Grip(part->transform());
}

void Level35PartController::OnMouseDrag() {
    if (!level35Controller->canPlay()) return;
    drag.Follow(part->transform());
}

void Level35PartController::OnMouseUp() {
    if (!level35Controller->canPlay()) return;
    if (levels::DroppedOn(*part, *finalPart)) {
        levels::ShowByTint(*finalPart);
        // The slot now shows the picture, so the dragged piece is hidden and can't be dropped and
        // counted twice.
        part->SetActive(false);
        puzzleController->incCount();
        return;
    }
    reset();
    level35Controller->lose();
}
