/*
 * Passes the puzzle's reset to the play flag's activation, and deactivates the flag on disable.
 */
#include "levels/level95/Level35Controller.h"

#include "levels/level95/Level35PuzzleController.h"

void Level35Controller::OnEnable() {
    m_play.Activate([this] { puzzleController->reset(); });
}

void Level35Controller::OnDisable() { m_play.Deactivate(*this); }
