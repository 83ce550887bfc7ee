/*
 * Ties the countdown to the level's activation: restarted when the level starts, cancelled when it
 * ends.
 */
#include "levels/level37/Level37Controller.h"

#include "levels/level37/Level37NumberController.h"

void Level37Controller::OnEnable() {
    m_play.Activate([this] { numberController->reset(); });
}

void Level37Controller::OnDisable() {
    m_play.Deactivate(*this);
    numberController->stop();
}
