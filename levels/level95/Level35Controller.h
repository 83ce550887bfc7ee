#pragma once
// The puzzle, level 95 and the game's finale: put the snail-race picture back together, then tap
// the star with the number of snails past the finish line. Its classes carry the number 35, the
// puzzle's own; the controller sits on level 95's group object, holds the play flag and reports.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level35PuzzleController;

class Level35Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level35PuzzleController* puzzleController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the puzzle back to its one piece in place, the stars hidden.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
