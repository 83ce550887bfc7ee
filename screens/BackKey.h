#pragma once
// The back key as phones use it (Escape on the desktop; Escape and the back gesture in a browser):
// it presses the button that backs out of what is on screen, the way a tap on it would.
//
//   a pop-up or the settings open    their close button (the pause pop-up's Resume)
//   the level select                 its way back to the menu
//   the victory screen               its home button
//   a level                          the pause button, unless the level disabled it (58); on the
//                                    level whose answer is the back key itself (85) nothing: the
//                                    level takes the key
//   the menu                         nothing; the platform may leave the game (a browser's page)
//
// While input is off (an answer judged, a screen moving) the key does nothing, as a tap would not.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

class GameController;
class LevelSelect;
class UIController;

class BackKey : public engine::Behaviour {
  public:
    UIController* m_uiController = nullptr;
    GameController* m_gameController = nullptr;
    LevelSelect* m_levelSelect = nullptr;
    engine::Button* m_pauseButton = nullptr;
    engine::Button* m_resumeButton = nullptr;
    engine::Button* m_hintCloseButton = nullptr;
    engine::Button* m_settingsCloseButton = nullptr;
    engine::Button* m_victoryHomeButton = nullptr;

    // The level whose own answer is the back key.
    static constexpr std::string_view kLevelOfTheBackKey = "85";

    void Update() override;

    // The button the back key presses now, or null when it has nothing to press.
    engine::Button* Target() const;
    // True when nothing of the game is on screen but the menu (or not even that yet).
    bool OnlyTheMenu() const;

  private:
    bool OnLevelOfTheBackKey() const;
    bool PopUpOpen() const;
};
