#pragma once
// The lives display: always 999+, in pink. Losing a life only shows the lost-life banner.
#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"

class UIController;

class LivesController : public engine::Behaviour {
  public:
    UIController* m_uiController = nullptr;
    engine::Text* m_livesText = nullptr;

    void SetLives();
    // Always reports that lives remain (false: the game is not over).
    bool LoseLife();

  private:
    void ShowLives();
    int currentLives = 0;
};
