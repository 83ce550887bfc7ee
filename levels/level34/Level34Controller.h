#pragma once
// Level 34: drag every fruit into its own box. The level controller sits on the level group's
// object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level34FruitsController;

class Level34Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level34FruitsController* fruitsController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, no fruit counted, every fruit back on its branch, the boxes empty.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
