#pragma once
// The scroll level, level 6: turn the book's page by swiping it to the left. The level controller
// sits on the level group's object; it holds the play flag and reports the outcome. Nothing in the
// scene moves, so its activation step has nothing to put back.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;

class Level17Controller : public engine::Behaviour {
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
