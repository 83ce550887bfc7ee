#pragma once
// Level 38: a traffic light has lost its colours. Its lamps are painted back from the top down:
// red, then yellow, then green, each pot dragged onto it; one second after the green the level is
// won. A pot let go beside the light, in the wrong order, or blue or purple loses. The level
// controller sits on the level group's object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level38PaintsController;

class Level38Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level38PaintsController* paintsController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the lamps dark, every pot on its marker. Taking the group off
    // calls off a win still pending, so a loss in the second after the green leaves no win behind.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
