#pragma once
// Level 71: a red button that must not be pressed, and a green one that comes only to those who
// wait. The level controller sits on the level group's object; it holds the play flag and reports
// the outcome.
#include "engine/core/Behaviour.h"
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
