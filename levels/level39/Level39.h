#pragma once
// Level 39, the sweet machine: drop the coin in its slot and the tray opens with a lollipop in it;
// tap the lollipop. The machine's two selection buttons only look like the way to a treat: they
// lose. The level controller sits on the level group's object; it holds the play flag and reports
// the outcome.
// Its child behaviours follow the controller; BuildLevel39.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level45RectLeftController;
class Level45RectRightController;
class Level45TouchController;

namespace engine {
class WorldText;
}

class Level45Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level45TouchController* touchController = nullptr;
    Level45RectLeftController* rectLeftController = nullptr;
    Level45RectRightController* rectRightController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the coin on its marker, the screen dark, the tray shut.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// A selection button of the sweet machine: this machine needs no choice, and pressing one loses.
// It sits on each button's object, named after it.
class Level45ErrorController : public engine::Behaviour {
  public:
    Level45Controller* level45Controller = nullptr;

    void OnMouseUp() override;
};

// The machine's screen: dark until it thanks the player, 2 s after the tray opens. Its two lines
// are scene texts drawn over the screen's sprite. It sits on the object named after it, which is
// active whenever the level is, so the texts are ordered before the screen is ever shown.
class Level45RectLeftController : public engine::Behaviour {
  public:
    static constexpr int kTextOrder = 5;  // above the screen and the coin carried over it

    engine::GameObject* rectLeft = nullptr;  // the lit screen
    engine::WorldText* textMesh1 = nullptr;  // its first line
    engine::WorldText* textMesh2 = nullptr;  // its second line

    // The screen dark.
    void reset();

    // Both lines drawn above the screen.
    void Start() override;
};

// The open tray with the lollipop: each time it is shown, the screen lights up 2 s later. It sits
// on `rectRight`, so it becomes active with the tray.
class Level45RectRightController : public engine::Behaviour {
  public:
    static constexpr float kShowRectLeftDelay = 2.0f;

    engine::GameObject* rectLeft = nullptr;   // the screen
    engine::GameObject* rectRight = nullptr;  // the open tray

    // A screen still due to light up is called off, and the tray shut.
    void reset();
    // The screen lit.
    void showRectLeft();

    void Awake() override;
    // "showRectLeft" due 2 s after the tray is shown.
    void OnEnable() override;
};

// The coin: dropped on the coin slot it goes in and the tray opens; let go anywhere else it rolls
// back to its place on the counter and the level is lost. It sits on `touch`, whose collider takes
// the presses.
class Level45TouchController : public engine::Behaviour {
  public:
    Level45Controller* level45Controller = nullptr;
    engine::GameObject* touch = nullptr;      // the coin, what is dragged
    engine::GameObject* touchRef = nullptr;   // the coin's start
    engine::GameObject* here = nullptr;       // the coin slot: the drop target, box of its sprite
    engine::GameObject* rectRight = nullptr;  // the open tray, shown when the coin goes in

    // The coin shown on its marker.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// The lollipop in the open tray: tapped, the level is won. It sits on `rectRight`, the tray.
class Level45WinController : public engine::Behaviour {
  public:
    Level45Controller* level45Controller = nullptr;

    void OnMouseUp() override;
};

// Level 39's scene: a sweet shop's wall, the sweet machine with its window of lollipops, two
// selection buttons (they lose), the coin slot and, below, a dark screen and a shut tray; the coin
// on a stool beside it. The open tray with its lollipop and the lit screen are hidden at the start.
void BuildLevel39(const level_kit::GroupBuild& build);
