#pragma once
// Level 15: a box locked by a row of five buttons, each black or red. With buttons 1 and 3 red and
// the rest black, the open button opens it and the level is won a second later; a wrong pattern or
// the reset button loses. The level controller sits on the level group's object; it holds the play
// flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level15ButtonsController;

class Level15Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level15ButtonsController* buttonsController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the box closed and every button black.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
