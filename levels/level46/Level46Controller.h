#pragma once
// Level 46: three butterflies swap places two at a time while they drift up; tap the one that
// started in the middle. The level controller sits on the level group's object; it holds the play
// flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level46ButterfliesController;

class Level46Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level46ButterfliesController* butterfliesController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the butterflies back on their markers, swaps scheduled.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
