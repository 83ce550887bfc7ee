#pragma once
// Level 37: a timer counts down from 8 beside a big red button that is only a poster taped to the
// wall. Pulling the timer's plug (a tap on it) before the count reaches 0 wins; at 0 the level is
// lost. The level controller sits on the level group's object; it holds the play flag and reports
// the outcome.
// Its child behaviours follow the controller; BuildLevel37.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/Countdown.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level37NumberController;

class Level37Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level37NumberController* numberController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the countdown started again from 8.
    void OnEnable() override;
    // The deactivation step: play off and the countdown called off, so it never counts for a level
    // that is no longer on screen (won, lost, left, or under a pop-up).
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The timer's plug in the wall socket: a tap pulls it, which halts the countdown and wins. It sits
// on the object named after it.
class Level37ButtonController : public engine::Behaviour {
  public:
    Level37Controller* level37Controller = nullptr;
    Level37NumberController* numberController = nullptr;

    void OnMouseUp() override;
};

// The countdown on the timer: 8 at the start, one less every second while play is on; at 0 the
// level is lost. It sits on `text`, the number shown.
class Level37NumberController : public engine::Behaviour {
  public:
    levels::Countdown countdown;  // from 8 on the number's world text, told by the build

    // The countdown from 8 again: every delayed call off, 8 shown, a tick due every second.
    void reset() { countdown.Reset(*this); }
    // The countdown called off.
    void stop() { levels::Countdown::Stop(*this); }
    int shown() const { return countdown.count; }

    void Start() override { reset(); }
};

// Level 37's scene: a workshop wall; a timer box showing the countdown, its cord running to a plug
// in the wall socket (the winning tap); a poster of a big red button taped to the wall beside it,
// which does nothing at all.
void BuildLevel37(const level_kit::GroupBuild& build);
