#pragma once
// Level 33: aim by dragging the target onto the duck, where it shows in place, then shoot by tapping
// the duck. The level controller sits on the level group's object; it holds the play flag and
// reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level33TargetController;

class Level33Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level33TargetController* targetController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the target back on its marker and none on the duck.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
