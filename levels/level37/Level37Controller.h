#pragma once
// Level 37: a timer counts down from 8 beside a big red button that is only a poster taped to the
// wall. Pulling the timer's plug (a tap on it) before the count reaches 0 wins; at 0 the level is
// lost. The level controller sits on the level group's object; it holds the play flag and reports
// the outcome.
#include "engine/core/Behaviour.h"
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
