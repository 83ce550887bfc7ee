#pragma once
// Level 29: four butterflies sit on the flowers and climb away, each at its own speed. One is a moth
// (id 2): tapping it wins; tapping another, or letting any climb away, loses. The level controller
// sits on the level group's object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level12ButterfliesController;

class Level13Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level12ButterfliesController* butterfliesController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, every butterfly back on its flower, taking off 0.7 s later.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
