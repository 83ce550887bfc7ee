#pragma once
// Level 73: a row of red apples, one of which is a tomato. The level controller sits on the level
// group's object; it holds the play flag and reports the outcome. Nothing in the scene changes, so
// its activation step has nothing to reset.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;

class Level73Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
