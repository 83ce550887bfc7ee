/*
 * Starts the countdown on enabling and calls it off on disabling; a tap on the plug during play
 * stops it, then wins.
 */
#include "levels/level37/Level37.h"

#include "engine/render/SpriteRenderer.h"

void Level37Controller::OnEnable() {
    m_play.Activate([this] { numberController->reset(); });
}

void Level37Controller::OnDisable() {
    m_play.Deactivate(*this);
    numberController->stop();
}

void Level37ButtonController::OnMouseUp() {
    if (!level37Controller->canPlay()) return;
    numberController->stop();
    level37Controller->win();
}
