/*
 * Tracks how many pieces are in place and shows the stars when that count reaches the size of
 * parts.
 */
#include "levels/level95/Level35PuzzleController.h"

#include "levels/level95/Level35PartController.h"
#include "levels/protocol/Tint.h"

void Level35PuzzleController::reset() {
    m_count = 1;
    colliders->SetActive(false);
    // The last entry is skipped: it is a bare marker without a Level35PartController.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        parts[i]->GetComponent<Level35PartController>()->reset();
        parts[i]->SetActive(true);
    }
    for (std::size_t i = 1; i < finalParts.size(); ++i) levels::HideByTint(*finalParts[i]);
}

void Level35PuzzleController::incCount() {
    ++m_count;
    if (m_count == static_cast<int>(parts.size())) colliders->SetActive(true);
}
