#pragma once
// The screen flow: opens screens and banners and plays their clips, and owns the input gate. Every
// screen change turns button input off at once and, where the new screen is ready to be used, on
// again after a fixed delay.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animation;
}
class GameController;
class HeldScene;
class LevelsController;
class PlayerSettings;

class UIController : public engine::Behaviour {
  public:
    GameController* m_gameController = nullptr;
    LevelsController* m_levelsController = nullptr;
    PlayerSettings* m_playerSettings = nullptr;  // a loss and a win vibrate as their banners show
    engine::GameObject* m_eventSystem = nullptr;
    engine::GameObject* m_mainBorders = nullptr;
    engine::Animation* m_mainBordersAnimator = nullptr;
    engine::GameObject* m_mainMenu = nullptr;
    engine::Animation* m_menuLogoAnimator = nullptr;
    engine::Animation* m_menuButtonsAnimator = nullptr;
    engine::GameObject* m_gameMenu = nullptr;
    engine::Animation* m_gameTopAnimator = nullptr;
    engine::Animation* m_gameBotAnimator = nullptr;
    engine::Animation* m_gameButtonsAnimator = nullptr;
    engine::GameObject* m_gameOver = nullptr;
    engine::Animation* m_gameOverAnimator = nullptr;
    engine::GameObject* m_victoryMenu = nullptr;
    engine::Animation* m_victoryMenuAnimator = nullptr;
    engine::GameObject* m_checkPoint = nullptr;
    engine::Animation* m_checkPointAnimator = nullptr;
    engine::GameObject* m_lostLife = nullptr;
    engine::Animation* m_lostLifeAnimator = nullptr;
    engine::GameObject* m_winLevel = nullptr;
    engine::Animation* m_winLevelAnimator = nullptr;
    engine::GameObject* m_popUpParent = nullptr;
    engine::GameObject* m_pausePopUp = nullptr;
    engine::Animation* m_pausePopUpAnimator = nullptr;
    engine::GameObject* m_hintPopUp = nullptr;
    engine::Animation* m_hintPopUpAnimator = nullptr;
    engine::GameObject* m_globalParent = nullptr;
    engine::GameObject* m_settingsGlobal = nullptr;
    engine::Animation* m_settingsGlobalAnimator = nullptr;
    HeldScene* m_heldScene = nullptr;

    static constexpr float _startTime = 0.7f;
    static constexpr float _generalTime = 0.5f;
    static constexpr float _popUpTime = 0.2f;

    // Sets 60 frames a second and single touch, and opens the main menu 1 s later.
    void Awake() override;

    void DisableButtons();
    void EnableButtons();
    // Whether the input gate is open: the player can tap buttons.
    bool ButtonsEnabled() const { return m_eventSystem && m_eventSystem->activeSelf(); }
    void UIStart();
    void UIMainMenu(bool open);
    void UIGame(bool open);
    void UILevels(std::string_view questionType, bool open);
    // Shows a banner: "life" (lost), "winLevel" (won) or "checkpoint". One banner shows at a time.
    void UIGameEvents(std::string_view trigger);
    // A banner belongs to the moment it marks: a new one ends the one showing (the checkpoint banner of
    // a level answered at once gives way to the level-won banner, and does not come along onto the
    // next level), and leaving the game screen or jumping to another level ends them all.
    void EndBanners();
    void UIGameOver(bool open);
    void UIVictory(bool open);
    void UIPopUpPause(bool open);
    void UIPopUpSolution(bool open);
    void UIGlobalSettings(bool open);
    void UISetFlag();
    void UIBorders(bool open);
    void UIGlobalBorders();
    // Tells the window what shows next, so it makes its pictures while the current screen shows: the level
    // screen and the pictures of the level after the one playing (`levelIndex` from 0), or of the first
    // level played from the menu.
    void ShowNextLevel(int levelIndex);
    // A won level's scene (`levelIndex` from 0) stays in sight, fading, while the level leaves; called
    // before its group is switched off. Levels without a scene of their own hold nothing.
    void HoldWonScene(int levelIndex);
    // Ends that picture at once (a jump to another level in the middle of a win).
    void EndHeldScene();

    bool isReturnMainForTests() const { return isReturnMain; }

  private:
    void InputOnAfter(float seconds);
    void enableLevel(bool val);
    void PopUp(engine::GameObject* popUp, engine::Animation* animation, bool open);
    engine::Routine StartGame();
    engine::Routine InvokeBorders(bool isMain);

    bool isReturnMain = false;
};

// Plays a clip on an animation.
void PlayClip(engine::Animation* animation, std::string_view clip);
