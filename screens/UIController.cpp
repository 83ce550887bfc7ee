/*
 * Moves between screens in a shared pattern: shut the input gate, activate objects, play their
 * entry or exit clips and, on opening, schedule the gate to open again. The delayed opening goes
 * by an operation name that Awake registers. Exit branches only play clips and do not deactivate
 * their screens here. The controller's current round decides which level's pictures are prepared,
 * and `isReturnMain` carries a request from UISetFlag to the next closing of the settings.
 */
#include "screens/UIController.h"

#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "flow/GameController.h"
#include "levels/LevelGroups.h"
#include "screens/ClipNames.h"
#include "screens/HeldScene.h"
#include "screens/PlayerSettings.h"
#include "staging/LevelsController.h"

// The scene is checked to be wired whole once it is built (scene/Wiring.h): references are used
// as they are.
void PlayClip(engine::Animation* animation, std::string_view clip) { animation->Play(clip); }

namespace {
void Activate(engine::GameObject* object) { object->SetActive(true); }
}  // namespace

void UIController::Awake() {
    // InputOnAfter invokes this name; unregistered, the gate would have nothing to open it after a
    // delay.
    RegisterOperation(event_names::kEnableButtons, [this] { EnableButtons(); });
    if (auto* application = scene().GetService<engine::Application>()) {
        application->SetTargetFrameRate(60);
        application->SetMultiTouchEnabled(false);
    }
    StartCoroutine(StartGame());
    // The menu's pictures are made during the second before it comes.
    scene().SetUpcoming({m_mainMenu, m_mainBorders});
}

void UIController::ShowNextLevel(int levelIndex) {
    std::vector<const engine::GameObject*> next{m_gameMenu};
    // The levels with a group of their own (level number = level index + 1).
    const level_groups::LevelGroup* group = level_groups::Find(levelIndex + 1);
    // The group's index comes from one table and the containers from another list, so it is
    // checked against the list's size. Index 4 looks up level 5; without a group only the game
    // screen is announced.
    if (group && group->index < m_levelsController->_levelsContainer.size())
        next.push_back(m_levelsController->_levelsContainer[group->index]);
    scene().SetUpcoming(std::move(next));
}

void UIController::HoldWonScene(int levelIndex) {
    const level_groups::LevelGroup* group = level_groups::Find(levelIndex + 1);
    // The entry itself must also be non-null, because Hold is given the object, not a pointer.
    if (group && group->index < m_levelsController->_levelsContainer.size() &&
        m_levelsController->_levelsContainer[group->index])
        m_heldScene->Hold(*m_levelsController->_levelsContainer[group->index]);
}

void UIController::EndHeldScene() { m_heldScene->Release(); }

// Control goes back to Awake at the wait, and UIStart runs when the second is over.
engine::Routine UIController::StartGame() {
    co_await engine::Seconds(1);
    UIStart();
}

// The gate is the event system object's own active flag, the same one ButtonsEnabled reads.
void UIController::DisableButtons() { m_eventSystem->SetActive(false); }

void UIController::EnableButtons() { m_eventSystem->SetActive(true); }

void UIController::InputOnAfter(float seconds) { Invoke(event_names::kEnableButtons, seconds); }

void UIController::UIStart() {
    DisableButtons();
    Activate(m_mainMenu);
    Activate(m_mainBorders);
    PlayClip(m_mainBordersAnimator, clip_names::kBordersMainEntry);
    PlayClip(m_menuButtonsAnimator, clip_names::kButtonsMainEntry);
    PlayClip(m_menuLogoAnimator, clip_names::kLogoMainEntry);
    InputOnAfter(_startTime);
    // The round itself, not the one after: it is what play from the menu will show first.
    ShowNextLevel(m_gameController->_currentRound);
}

void UIController::UIMainMenu(bool open) {
    DisableButtons();
    if (open) {
        Activate(m_mainMenu);
        PlayClip(m_menuButtonsAnimator, clip_names::kButtonsNormalEntry);
        PlayClip(m_menuLogoAnimator, clip_names::kLogoNormalEntry);
        InputOnAfter(_startTime);
        ShowNextLevel(m_gameController->_currentRound);
    } else {
        // No delay is scheduled on the way out, so the gate stays shut until the next screen opens
        // it.
        PlayClip(m_menuButtonsAnimator, clip_names::kButtonsNormalExit);
        PlayClip(m_menuLogoAnimator, clip_names::kLogoNormalExit);
    }
}

void UIController::UIGame(bool open) {
    DisableButtons();
    if (open) {
        Activate(m_gameMenu);
        PlayClip(m_gameBotAnimator, clip_names::kBotMainEntry);
        PlayClip(m_gameButtonsAnimator, clip_names::kAnswerMainEntry);
        PlayClip(m_gameTopAnimator, clip_names::kTopMainEntry);
        InputOnAfter(_generalTime);
        // The current round is already on screen, so the one after is prepared: while index 3
        // plays, index 4 is announced.
        ShowNextLevel(m_gameController->_currentRound + 1);
    } else {
        EndBanners();
        PlayClip(m_gameBotAnimator, clip_names::kBotMainExit);
        PlayClip(m_gameButtonsAnimator, clip_names::kAnswerMainExit);
        PlayClip(m_gameTopAnimator, clip_names::kTopMainExit);
    }
}

// "normal" and "image" move the same answers' animation with different clips, while "top" moves
// the top part. Another type does nothing, and the input gate is left alone.
void UIController::UILevels(std::string_view questionType, bool open) {
    if (questionType == "normal") {
        PlayClip(m_gameButtonsAnimator, open ? clip_names::kAnswerNextEntry : clip_names::kAnswerNextExit);
    } else if (questionType == "image") {
        PlayClip(m_gameButtonsAnimator, open ? clip_names::kImageNextEntry : clip_names::kImageNextExit);
    } else if (questionType == "top") {
        PlayClip(m_gameTopAnimator, open ? clip_names::kTopNextEntry : clip_names::kTopNextExit);
    }
}

void UIController::EndBanners() {
    for (engine::GameObject* banner : {m_lostLife, m_winLevel, m_checkPoint}) banner->SetActive(false);
}

void UIController::UIGameEvents(std::string_view trigger) {
    // The trigger is checked before the banners are ended, so an unknown word leaves the one
    // showing in place.
    if (trigger == "life" || trigger == "winLevel" || trigger == "checkpoint") EndBanners();
    if (trigger == "life") {
        if (m_playerSettings) m_playerSettings->VibrateForLoss();
        Activate(m_lostLife);
        PlayClip(m_lostLifeAnimator, clip_names::kLostLifeEntry);
        PlayClip(m_gameBotAnimator, clip_names::kBotLostLife);
    } else if (trigger == "winLevel") {
        if (m_playerSettings) m_playerSettings->VibrateForWin();
        Activate(m_winLevel);
        PlayClip(m_winLevelAnimator, clip_names::kWinLevelEntry);
    } else if (trigger == "checkpoint") {
        Activate(m_checkPoint);
        PlayClip(m_checkPointAnimator, clip_names::kCheckpointEntry);
    }
}

void UIController::UIGameOver(bool open) {
    DisableButtons();
    if (open) {
        Activate(m_gameOver);
        PlayClip(m_gameOverAnimator, clip_names::kGameOverEntry);
        InputOnAfter(_generalTime);
    } else {
        PlayClip(m_gameOverAnimator, clip_names::kGameOverExit);
    }
}

void UIController::UIVictory(bool open) {
    DisableButtons();
    if (open) {
        Activate(m_victoryMenu);
        PlayClip(m_victoryMenuAnimator, clip_names::kVictoryEntry);
        InputOnAfter(_generalTime);
    } else {
        PlayClip(m_victoryMenuAnimator, clip_names::kVictoryExit);
    }
}

// Shared by the pause and hint pop-ups. Unlike a screen's exit, closing also schedules the gate,
// since the player returns to the game underneath and no other screen opens to do it.
void UIController::PopUp(engine::GameObject* popUp, engine::Animation* animation, bool open) {
    DisableButtons();
    if (open) {
        Activate(m_popUpParent);
        Activate(popUp);
        // The level's own picture leaves while the pop-up is open and comes back on closing.
        enableLevel(false);
        PlayClip(animation, clip_names::kPopUpEntry);
    } else {
        enableLevel(true);
        PlayClip(animation, clip_names::kPopUpExit);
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
        PlayClip(m_settingsGlobalAnimator, clip_names::kGlobalEntry);
    } else {
        PlayClip(m_settingsGlobalAnimator, clip_names::kGlobalExit);
        // The request is used up here: once cleared, a later closing returns to the menu only
        // after another UISetFlag.
        if (isReturnMain) {
            UIMainMenu(true);
            isReturnMain = false;
        }
    }
    InputOnAfter(_popUpTime);
}

void UIController::UISetFlag() { isReturnMain = true; }

// Neither branch touches the input gate; that is left to the screen change going on around it.
void UIController::UIBorders(bool open) {
    if (open) {
        Activate(m_mainBorders);
        PlayClip(m_mainBordersAnimator, clip_names::kBordersEntry);
    } else {
        PlayClip(m_mainBordersAnimator, clip_names::kBordersExit);
    }
}

void UIController::UIGlobalBorders() {
    PlayClip(m_mainBordersAnimator, clip_names::kBordersExit);
    // The flag is passed by value because UIGlobalSettings(false) may clear the member during the
    // 0.2 s wait. For the same reason this has to be called before that closing, or it would pass
    // false and the borders would stay away.
    StartCoroutine(InvokeBorders(isReturnMain));
}

engine::Routine UIController::InvokeBorders(bool isMain) {
    co_await engine::Seconds(0.2f);
    if (isMain) {
        Activate(m_mainBorders);
        PlayClip(m_mainBordersAnimator, clip_names::kBordersEntry);
    }
}

// Works only for levels with a group, so pop-ups over other levels leave the answers still. Round
// index 4 is checked as level 5.
void UIController::enableLevel(bool val) {
    const int index = m_gameController->_currentRound;
    // The levels with a level group of their own (level number = level index + 1).
    if (!level_groups::HasGroup(index + 1)) return;
    if (!val) {
        UILevels("image", false);
    } else {
        // CheckInLevel runs before the entry clip starts, and only on the way back in.
        m_levelsController->CheckInLevel();
        UILevels("image", true);
    }
}
