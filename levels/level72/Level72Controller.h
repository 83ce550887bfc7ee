#pragma once
// Level 72: a ball too big for its hoop shrinks until it fits; only then can it be tapped. The
// level controller sits on the level group's object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level72CirclesController;

class Level72Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level72CirclesController* circlesController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the ball back to its start size with its collider off.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
