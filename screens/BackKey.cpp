#include "screens/BackKey.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "flow/GameController.h"
#include "screens/ClipNames.h"
#include "screens/LevelSelect.h"
#include "screens/UIController.h"

namespace {

bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

// A pop-up playing its exit clip is closing already: the key must not close it twice.
bool Open(const engine::GameObject* popUp, const engine::Animation* animation, const char* exitClip) {
    return Shown(popUp) && !(animation && animation->IsPlaying(exitClip));
}

// A button the player could tap now: on screen and interactable.
engine::Button* Usable(engine::Button* button) {
    return button && button->interactable && button->isActiveAndEnabled() ? button : nullptr;
}

bool InputOn(const UIController& ui) { return !ui.m_eventSystem || ui.m_eventSystem->activeSelf(); }

}  // namespace

bool BackKey::OnLevelOfTheBackKey() const {
    if (!m_gameController || !m_uiController || !Shown(m_uiController->m_gameMenu)) return false;
    const Level* level = m_gameController->CurrentLevel();
    return level && level->levelNumber == kLevelOfTheBackKey;
}

bool BackKey::PopUpOpen() const {
    const UIController& ui = *m_uiController;
    return Open(ui.m_hintPopUp, ui.m_hintPopUpAnimator, clip_names::kPopUpExit) ||
           Open(ui.m_pausePopUp, ui.m_pausePopUpAnimator, clip_names::kPopUpExit);
}

engine::Button* BackKey::Target() const {
    if (!m_uiController) return nullptr;
    const UIController& ui = *m_uiController;
    if (Open(ui.m_settingsGlobal, ui.m_settingsGlobalAnimator, clip_names::kGlobalExit))
        return Usable(m_settingsCloseButton);
    if (Open(ui.m_hintPopUp, ui.m_hintPopUpAnimator, clip_names::kPopUpExit))
        return Usable(m_hintCloseButton);
    if (Open(ui.m_pausePopUp, ui.m_pausePopUpAnimator, clip_names::kPopUpExit)) return Usable(m_resumeButton);
    if (m_levelSelect && m_levelSelect->IsOpen()) return Usable(m_levelSelect->m_backButton);
    if (Shown(ui.m_victoryMenu)) return Usable(m_victoryHomeButton);
    if (Shown(ui.m_gameOver)) return nullptr;  // a level's trick: it closes itself
    if (Shown(ui.m_gameMenu)) return OnLevelOfTheBackKey() ? nullptr : Usable(m_pauseButton);
    return nullptr;
}

bool BackKey::OnlyTheMenu() const {
    if (!m_uiController) return true;
    const UIController& ui = *m_uiController;
    for (const engine::GameObject* screen : {ui.m_settingsGlobal, ui.m_hintPopUp, ui.m_pausePopUp,
                                             ui.m_victoryMenu, ui.m_gameOver, ui.m_gameMenu})
        if (Shown(screen)) return false;
    return !(m_levelSelect && m_levelSelect->IsOpen());
}

void BackKey::Update() {
    if (auto* application = scene().GetService<engine::Application>())
        application->SetBackLeavesGame(OnlyTheMenu());
    const auto* input = scene().GetService<engine::Input>();
    if (!input || !input->GetKeyDown(engine::Key::Back) || !m_uiController) {
        Behaviour::Update();  // nothing moved: a still screen may sleep
        return;
    }
    engine::Button* target = Target();
    if (!target) return;
    // On the back key's own level the key has already answered it, which turned input off: a pop-up
    // left open over it closes all the same, so that the level is not won under it.
    const bool closesOverTheWonLevel = OnLevelOfTheBackKey() && PopUpOpen();
    if (InputOn(*m_uiController) || closesOverTheWonLevel) target->Click();
}
