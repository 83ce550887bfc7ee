#pragma once
// The level select and the menu's "Continue": the furthest level reached, as stored, decides which
// badges can be played and where Continue starts. A badge of a level reached starts the game there,
// with the level loop, lives and progress bar as Play does; the others show a lock.
//
// The store may change under the game (another game on the same preferences): when the game comes
// back to the front it reads the store again and shows what it holds now.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Animation;
}
class GameController;
class PlayerSettings;
class SoundPlayer;
class UIController;

class LevelSelect : public engine::Behaviour {
  public:
    // One badge of the grid.
    struct Badge {
        int levelNumber = 0;
        engine::Button* button = nullptr;
        engine::Image* ring = nullptr;
        engine::Text* number = nullptr;
        engine::GameObject* lock = nullptr;
    };

    GameController* m_gameController = nullptr;
    UIController* m_uiController = nullptr;
    SoundPlayer* m_soundPlayer = nullptr;
    PlayerSettings* m_playerSettings = nullptr;  // shown again when the store may have changed

    // The screen, its clips, its pages of badges and the page controls.
    engine::GameObject* m_screen = nullptr;
    engine::Animation* m_screenAnimator = nullptr;
    std::vector<engine::GameObject*> m_pages;
    std::vector<Badge> m_badges;  // in level order
    engine::Button* m_previousPage = nullptr;
    engine::Button* m_nextPage = nullptr;
    engine::Text* m_pageText = nullptr;
    engine::Button* m_backButton = nullptr;  // back to the menu

    // The menu's Play and Continue: Continue shows beside Play when the furthest level reached lies
    // beyond where Play starts; otherwise Play stands alone in the middle.
    engine::GameObject* m_playButton = nullptr;
    engine::GameObject* m_continueButton = nullptr;
    engine::Text* m_continueText = nullptr;

    static constexpr int kBadgesPerPage = 40;
    static constexpr float _openTime = 0.4f;  // input comes back once the badges are in

    void Awake() override;
    // Looks at the store again when the game comes back to the front.
    void OnApplicationFocus(bool focused) override;

    // The menu's level-select button: the menu makes way for the badges, at the page of the furthest
    // level reached.
    void Open();
    // Back to the menu (its back button, the back key).
    void Close();
    // A badge: starts the game at that level if it was reached.
    void Choose(int levelNumber);
    // The menu's Continue: starts the game at the furthest level reached.
    void Continue();
    void ShowPage(int page);
    // A swipe across the panel, from where the finger went down to where it left (screen pixels):
    // to the left the next page, to the right the previous one, as on a phone.
    void Swipe(engine::Vec2 screenDelta);

    // Reads the furthest level reached and shows it: which badges are locked, the Continue button.
    void ShowProgress();

    bool IsOpen() const;
    int page() const { return _page; }
    // The level at which Continue starts, or 0 when the menu offers none.
    int continueLevel() const { return _continueLevel; }

  private:
    void StartGameAt(int levelNumber);
    void InputOnAfter(float seconds);

    int _reached = 1;
    int _continueLevel = 0;
    int _page = 0;
};

// Hands a drag begun on the level select's panel or on one of its badges to the level select.
class PageSwipe : public engine::Behaviour {
  public:
    LevelSelect* m_levelSelect = nullptr;
    bool ReceivesPointerEvents() const override { return true; }
    void OnEndDrag(const engine::PointerEventData& data) override;
};

// Refreshes the menu's Continue each time the menu comes on screen.
class ShowProgressOnEnable : public engine::Behaviour {
  public:
    LevelSelect* m_levelSelect = nullptr;
    void OnEnable() override {
        if (m_levelSelect) m_levelSelect->ShowProgress();
    }
};
