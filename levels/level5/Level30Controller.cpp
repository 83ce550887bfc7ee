/*
 * Ties the play flag to the group's being enabled and disabled.
 */
#include "levels/level5/Level30Controller.h"

void Level30Controller::OnEnable() { m_play.Activate(); }

void Level30Controller::OnDisable() { m_play.Deactivate(*this); }
