#include "screens/UIController.h"

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "flow/GameController.h"
#include "levels/LevelGroups.h"
#include "staging/LevelsController.h"

void PlayClip(engine::Animation* animation, std::string_view clip) {
    if (animation) animation->Play(clip);
}

namespace {
void Activate(engine::GameObject* object) {
    if (object) object->SetActive(true);
}

}  // namespace

void UIController::Awake() {
    RegisterOperation("EnableButtons", [this] { EnableButtons(); });
    if (auto* application = scene().GetService<engine::Application>()) {
        application->SetTargetFrameRate(60);
        application->SetMultiTouchEnabled(false);
    }
    StartCoroutine(StartGame());
}

engine::Routine UIController::StartGame() {
    co_await engine::Seconds(1);
    UIStart();
}

void UIController::DisableButtons() {
    if (m_eventSystem) m_eventSystem->SetActive(false);
}

void UIController::EnableButtons() {
    if (m_eventSystem) m_eventSystem->SetActive(true);
}

void UIController::InputOnAfter(float seconds) { Invoke("EnableButtons", seconds); }

void UIController::UIStart() {
    DisableButtons();
    Activate(m_mainMenu);
    Activate(m_mainBorders);
    PlayClip(m_mainBordersAnimator, "BordersMainEntry");
    PlayClip(m_menuButtonsAnimator, "ButtonsMainEntry");
    PlayClip(m_menuLogoAnimator, "logoMainEntry");
    InputOnAfter(_startTime);
}

void UIController::UIMainMenu(bool open) {
    DisableButtons();
    if (open) {
        Activate(m_mainMenu);
        PlayClip(m_menuButtonsAnimator, "ButtonsNormalEntry");
        PlayClip(m_menuLogoAnimator, "logoNormalEntry");
        InputOnAfter(_startTime);
    } else {
        PlayClip(m_menuButtonsAnimator, "ButtonsNormalExit");
        PlayClip(m_menuLogoAnimator, "logoNormalExit");
    }
}

void UIController::UIGame(bool open) {
    DisableButtons();
    if (open) {
        Activate(m_gameMenu);
        PlayClip(m_gameBotAnimator, "botMainEntry");
        PlayClip(m_gameButtonsAnimator, "answerMainEntry");
        PlayClip(m_gameTopAnimator, "topMainEntry");
        InputOnAfter(_generalTime);
    } else {
        PlayClip(m_gameBotAnimator, "botMainExit");
        PlayClip(m_gameButtonsAnimator, "answerMainExit");
        PlayClip(m_gameTopAnimator, "topMainExit");
    }
}

void UIController::UILevels(std::string_view questionType, bool open) {
    if (questionType == "normal") {
        PlayClip(m_gameButtonsAnimator, open ? "answerNextEntry" : "answerNextExit");
    } else if (questionType == "image") {
        PlayClip(m_gameButtonsAnimator, open ? "imageNextEntry" : "imageNextExit");
    } else if (questionType == "top") {
        PlayClip(m_gameTopAnimator, open ? "topNextEntry" : "topNextExit");
    }
}

void UIController::UIGameEvents(std::string_view trigger) {
    if (trigger == "life") {
        Activate(m_lostLife);
        PlayClip(m_lostLifeAnimator, "lostLifeEntry");
        PlayClip(m_gameBotAnimator, "botLostLife");
    } else if (trigger == "winLevel") {
        Activate(m_winLevel);
        PlayClip(m_winLevelAnimator, "winLevelEntry");
    } else if (trigger == "checkpoint") {
        Activate(m_checkPoint);
        PlayClip(m_checkPointAnimator, "CheckpointEntry");
    }
}

void UIController::UIGameOver(bool open) {
    DisableButtons();
    if (open) {
        Activate(m_gameOver);
        PlayClip(m_gameOverAnimator, "gameOverEntry");
        InputOnAfter(_generalTime);
    } else {
        PlayClip(m_gameOverAnimator, "gameOverExit");
    }
}

void UIController::UIVictory(bool open) {
    DisableButtons();
    if (open) {
        Activate(m_victoryMenu);
        PlayClip(m_victoryMenuAnimator, "victoryEntry");
        InputOnAfter(_generalTime);
    } else {
        PlayClip(m_victoryMenuAnimator, "victoryExit");
    }
}

void UIController::PopUp(engine::GameObject* popUp, engine::Animation* animation, bool open) {
    DisableButtons();
    if (open) {
        Activate(m_popUpParent);
        Activate(popUp);
        enableLevel(false);
        PlayClip(animation, "PopUpEntry");
    } else {
        enableLevel(true);
        PlayClip(animation, "PopUpExit");
    }
    InputOnAfter(_popUpTime);
}

void UIController::UIPopUpPause(bool open) { PopUp(m_pausePopUp, m_pausePopUpAnimator, open); }

void UIController::UIPopUpSolution(bool open) { PopUp(m_hintPopUp, m_hintPopUpAnimator, open); }

void UIController::UIGlobalSettings(bool open) {
    DisableButtons();
    if (open) {
        Activate(m_globalParent);
        Activate(m_settingsGlobal);
        PlayClip(m_settingsGlobalAnimator, "GlobalEntry");
    } else {
        PlayClip(m_settingsGlobalAnimator, "GlobalExit");
        if (isReturnMain) {
            UIMainMenu(true);
            isReturnMain = false;
        }
    }
    InputOnAfter(_popUpTime);
}

void UIController::UISetFlag() { isReturnMain = true; }

void UIController::UIBorders(bool open) {
    if (open) {
        Activate(m_mainBorders);
        PlayClip(m_mainBordersAnimator, "BordersEntry");
    } else {
        PlayClip(m_mainBordersAnimator, "BordersExit");
    }
}

void UIController::UIGlobalBorders() {
    PlayClip(m_mainBordersAnimator, "BordersExit");
    StartCoroutine(InvokeBorders(isReturnMain));
}

engine::Routine UIController::InvokeBorders(bool isMain) {
    co_await engine::Seconds(0.2f);
    if (isMain) {
        Activate(m_mainBorders);
        PlayClip(m_mainBordersAnimator, "BordersEntry");
    }
}

void UIController::enableLevel(bool val) {
    if (!m_gameController) return;
    const int index = m_gameController->_currentRound;
    // The levels with a level group of their own (level number = level index + 1).
    if (!level_groups::HasGroup(index + 1)) return;
    if (!val) {
        UILevels("image", false);
    } else {
        if (m_levelsController) m_levelsController->CheckInLevel();
        UILevels("image", true);
    }
}
