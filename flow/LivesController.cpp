/*
 * Both public calls put the count back to its default and then redraw the label through ShowLives,
 * which does nothing without a label.
 */
#include "flow/LivesController.h"

#include <string>

#include "catalogue/Utilidades.h"
#include "screens/UIController.h"

void LivesController::SetLives() {
    currentLives = Utilidades::defaultLives;
    if (m_livesText) m_livesText->color = engine::Color::FromBytes(255, 0, 238, 255);
    ShowLives();
}

bool LivesController::LoseLife() {
    currentLives = Utilidades::defaultLives;
    ShowLives();
    // Unlike the label, m_uiController must be set beforehand.
    m_uiController->UIGameEvents("life");
    return false;
}

void LivesController::ShowLives() {
    if (m_livesText) m_livesText->text = std::to_string(currentLives) + "+";
}
