#pragma once
// Level 71: a red button that must not be pressed, and a green one that comes only to those who
// wait. The level controller sits on the level group's object; it holds the play flag and reports
// the outcome.
// Its child behaviours follow the controller; BuildLevel71.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level71ButtonsController;

class Level71Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level71ButtonsController* buttonsController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the red button back alone and its schedule started afresh.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The timed swap of level 71: the red button alone at first, "NOT YET!" beside it from 2 s, and
// from 4 s the green button with "NOW!" in their place. The swap runs on its own delayed calls,
// whether or not play is on; it sits on the control desk, the object named after it.
class Level71ButtonsController : public engine::Behaviour {
  public:
    static constexpr float kTextDelay = 2;    // "NOT YET!" shows, counted from the reset
    static constexpr float kButtonDelay = 4;  // the green button and "NOW!" take over

    engine::GameObject* buttonDie = nullptr;    // the red button, shown at the start
    engine::GameObject* buttonGreen = nullptr;  // the green button, shown from 4 s
    engine::GameObject* textDie = nullptr;      // "NOT YET!", from 2 s to 4 s
    engine::GameObject* textWin = nullptr;      // "NOW!", from 4 s

    Level71ButtonsController();

    // The red button alone, and the schedule started over from now.
    void reset();
    // The delayed calls "showText" and "showButton".
    void showText();
    void showButton();
};

// The green button: pressed, it wins. It sits on `buttonGreen`, which stays hidden, and so takes
// no taps, until the swap at 4 s.
class Level71ClickCorrect : public engine::Behaviour {
  public:
    Level71Controller* level71Controller = nullptr;

    void OnMouseUp() override;
};

// The red button: pressed at any time, it loses. It sits on `buttonDie`.
class Level71ClickError : public engine::Behaviour {
  public:
    Level71Controller* level71Controller = nullptr;

    void OnMouseUp() override;
};

// Level 71's scene: a control desk with a big red button, "NOT YET!" over it after 2 s, and after
// 4 s a green button with "NOW!" in their place.
void BuildLevel71(const level_kit::GroupBuild& build);
