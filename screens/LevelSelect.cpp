#include "screens/LevelSelect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "flow/GameController.h"
#include "screens/ClipNames.h"
#include "screens/LanguageController.h"
#include "screens/PlayerSettings.h"
#include "screens/SoundPlayer.h"
#include "screens/UIController.h"

namespace {
constexpr const char* kEnableInput = "enableInput";
// A level not reached yet: a grey ring and a grey number under the lock.
constexpr engine::Color kLockedRing{0.62f, 0.64f, 0.68f, 1};
constexpr engine::Color kLockedNumber{0.33f, 0.35f, 0.40f, 1};  // grey, and still read on the disc
// A swipe turns the page once it is longer than a badge (canvas units): a finger let go over the
// badge it went down on never turns a page, and one that turns a page never clicks that badge.
constexpr float kSwipe = 120;
// Play's place beside Continue, and alone.
constexpr float kPlayBesideContinue = -225;
}  // namespace

void LevelSelect::Awake() {
    RegisterOperation(kEnableInput, [this] {
        if (m_uiController) m_uiController->EnableButtons();
    });
    // Continue's and the page's words follow the language.
    if (auto* language = scene().GetService<LanguageController>())
        language->OnLanguageChanged([this] {
            ShowProgress();
            ShowPage(_page);
        });
}

void LevelSelect::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // Another game on the same store may have moved on (or changed a setting) while this one was
    // behind it: read the store again, merged with what this game holds, and show that.
    if (auto* preferences = scene().GetService<engine::Preferences>()) preferences->Reload();
    ShowProgress();
    if (m_soundPlayer) m_soundPlayer->ApplyStoredSetting();
    if (m_playerSettings) m_playerSettings->ApplyStoredSetting();
}

bool LevelSelect::IsOpen() const { return m_screen && m_screen->activeSelf(); }

void LevelSelect::InputOnAfter(float seconds) { Invoke(kEnableInput, seconds); }

void LevelSelect::ShowProgress() {
    if (!m_gameController) return;
    const int playStart = m_gameController->PlayStartRound() + 1;
    // The checkpoint counts as reached even where an older store lacks the furthest level.
    _reached = std::max(m_gameController->FurthestLevelReached(), playStart);
    _continueLevel = _reached > playStart ? _reached : 0;
    for (const Badge& badge : m_badges) {
        const bool reached = badge.levelNumber <= _reached;
        if (badge.button) badge.button->interactable = reached;
        if (badge.lock) badge.lock->SetActive(!reached);
        const engine::Color color = GameController::LevelNumberColor(badge.levelNumber);
        if (badge.ring) badge.ring->color = reached ? color : kLockedRing;
        if (badge.number) badge.number->color = reached ? color : kLockedNumber;
    }
    if (m_continueButton) m_continueButton->SetActive(_continueLevel > 0);
    if (m_continueText) {
        if (const auto* language = scene().GetService<LanguageController>())
            m_continueText->text =
                language->texts().Format("menu.continue_level", {{"level", std::to_string(_continueLevel)}});
    }
    if (m_playButton) {
        if (auto* rect = m_playButton->GetComponent<engine::RectTransform>()) {
            const engine::Vec2 at = rect->anchoredPosition();
            rect->SetAnchoredPosition({_continueLevel > 0 ? kPlayBesideContinue : 0, at.y});
        }
    }
}

void LevelSelect::ShowPage(int page) {
    const int pages = static_cast<int>(m_pages.size());
    if (pages == 0) return;
    _page = std::clamp(page, 0, pages - 1);
    for (int i = 0; i < pages; ++i)
        if (m_pages[i]) m_pages[i]->SetActive(i == _page);
    if (m_previousPage) m_previousPage->gameObject().SetActive(_page > 0);
    if (m_nextPage) m_nextPage->gameObject().SetActive(_page < pages - 1);
    if (m_pageText) {
        const int first = _page * kBadgesPerPage + 1;
        const int last = std::min(first + kBadgesPerPage - 1, static_cast<int>(m_badges.size()));
        if (const auto* language = scene().GetService<LanguageController>())
            m_pageText->text = language->texts().Format(
                "levels.page", {{"first", std::to_string(first)}, {"last", std::to_string(last)}});
    }
}

void LevelSelect::Swipe(engine::Vec2 screenDelta) {
    const auto* display = scene().GetService<engine::Display>();
    const float scale = display && display->Scale() > 0 ? display->Scale() : 1;
    const engine::Vec2 canvas{screenDelta.x / scale, screenDelta.y / scale};
    if (std::fabs(canvas.x) < kSwipe || std::fabs(canvas.x) < std::fabs(canvas.y)) return;
    ShowPage(_page + (canvas.x < 0 ? 1 : -1));
}

void PageSwipe::OnEndDrag(const engine::PointerEventData& data) {
    if (m_levelSelect) m_levelSelect->Swipe(data.position - data.pressPosition);
}

void LevelSelect::Open() {
    if (!m_screen || !m_uiController) return;
    m_uiController->DisableButtons();
    ShowProgress();
    ShowPage((_reached - 1) / kBadgesPerPage);
    m_screen->SetActive(true);
    PlayClip(m_screenAnimator, clip_names::kLevelSelectEntry);
    InputOnAfter(_openTime);
}

void LevelSelect::Close() {
    if (!IsOpen() || !m_uiController) return;
    PlayClip(m_screenAnimator, clip_names::kLevelSelectExit);  // its end switches the screen off
    m_uiController->UIMainMenu(true);
}

void LevelSelect::Choose(int levelNumber) {
    if (!IsOpen() || levelNumber < 1 || levelNumber > _reached) return;
    PlayClip(m_screenAnimator, clip_names::kLevelSelectExit);
    StartGameAt(levelNumber);
}

void LevelSelect::Continue() {
    if (_continueLevel <= 0 || !m_uiController) return;
    m_uiController->UIMainMenu(false);
    StartGameAt(_continueLevel);
}

void LevelSelect::StartGameAt(int levelNumber) {
    if (!m_gameController || !m_uiController) return;
    m_uiController->UIBorders(false);
    m_gameController->ResetGame(true);
    m_gameController->OnStartGameAt(levelNumber - 1);
    m_uiController->UIGame(true);
}
