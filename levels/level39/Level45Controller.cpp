/*
 * Enabling the level hands the play flag three resets, for the coin, the screen and the tray;
 * disabling it deactivates the flag.
 */
#include "levels/level39/Level45Controller.h"

#include "levels/level39/Level45RectLeftController.h"
#include "levels/level39/Level45RectRightController.h"
#include "levels/level39/Level45TouchController.h"

void Level45Controller::OnEnable() {
    m_play.Activate([this] { touchController->reset(); }, [this] { rectLeftController->reset(); },
                    [this] { rectRightController->reset(); });
}

void Level45Controller::OnDisable() { m_play.Deactivate(*this); }
