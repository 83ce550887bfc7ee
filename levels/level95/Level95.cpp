/*
 * Runs the puzzle in two stages behind one play flag: placing pieces, then choosing a star. Each
 * correct drop raises the puzzle's count, and the full count activates the stars' parent. A wrong
 * drop or star loses.
 */
#include "levels/level95/Level95.h"

#include "levels/protocol/Tint.h"

void Level35Controller::OnEnable() {
    m_play.Activate([this] { puzzleController->reset(); });
}

void Level35Controller::OnDisable() { m_play.Deactivate(*this); }

void Level35ClickOnAnswer::OnMouseUp() {
    if (!level35Controller->canPlay()) return;
    if (id == kRightId)
        level35Controller->win();
    else
        level35Controller->lose();
}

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
        part->SetActive(false);
        puzzleController->incCount();
        return;
    }
    reset();
    level35Controller->lose();
}

// Restores what a round changes: count, stars, piece positions and slot tints. Slot 0 keeps its
// tint because its piece starts in place.
void Level35PuzzleController::reset() {
    m_count = 1;
    colliders->SetActive(false);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        parts[i]->GetComponent<Level35PartController>()->reset();
        parts[i]->SetActive(true);
    }
    for (std::size_t i = 1; i < finalParts.size(); ++i) levels::HideByTint(*finalParts[i]);
}

void Level35PuzzleController::incCount() {
    ++m_count;
    // The count starts at 1 for the piece already in place, so with six parts the fifth correct
    // drop makes it 6 and brings out the stars.
    if (m_count == static_cast<int>(parts.size())) colliders->SetActive(true);
}
