#pragma once
// Level 59: pop bubbles whose values add up to 5.5, then press OK, before the bomb goes off. The
// level controller sits on the level group's object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level59BombController;
class Level59BubblesController;

class Level59Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level59BubblesController* bubblesController = nullptr;
    Level59BombController* bombController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, every bubble whole and the sum at 0, the bomb back at 15.
    void OnEnable() override;
    // Play off and the bomb's countdown called off, so it never reports for a level off the screen.
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
