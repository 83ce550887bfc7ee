/*
 * Ties play to the level object: enabling gives the play flag the resets of razor, word and
 * batteries, and disabling deactivates it.
 */
#include "levels/level36/Level36Controller.h"

#include "levels/level36/Level36BatteriesController.h"
#include "levels/level36/Level36RazorController.h"
#include "levels/level36/Level36TextController.h"

void Level36Controller::OnEnable() {
    m_play.Activate([this] { razorController->reset(); }, [this] { textController->reset(); },
                    [this] { batteriesController->reset(); });
}

void Level36Controller::OnDisable() { m_play.Deactivate(*this); }
