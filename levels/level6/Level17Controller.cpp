/*
 * Switches the level's play flag on and off with its group.
 */
#include "levels/level6/Level17Controller.h"

void Level17Controller::OnEnable() { m_play.Activate(); }

void Level17Controller::OnDisable() { m_play.Deactivate(*this); }
