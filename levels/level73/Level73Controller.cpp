/*
 * Ties the play flag to the controller being enabled and disabled.
 */
#include "levels/level73/Level73Controller.h"

void Level73Controller::OnEnable() { m_play.Activate(); }

void Level73Controller::OnDisable() { m_play.Deactivate(*this); }
