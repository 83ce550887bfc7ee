/*
 * Sends the vegetables back to their markers, in list order, each time the level is enabled.
 */
#include "levels/level11/Level11Controller.h"

#include "levels/level11/Level11DragVegetable.h"

void Level11Controller::OnEnable() {
    m_play.Activate([this] {
        for (Level11DragVegetable* vegetable : vegetables) vegetable->setInitPos();
    });
}

void Level11Controller::OnDisable() { m_play.Deactivate(*this); }
