#pragma once
// Level 49: drag the key through the hedge maze to the treasure chest's keyhole without touching a
// hedge. The level controller sits on the level group's object; it holds the play flag and reports
// the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level49KeyController;

class Level49Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level49KeyController* keyController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the key shown at the maze's entrance.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
