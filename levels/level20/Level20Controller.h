#pragma once
// Level 20: a balloon tied to a post by a long string. Swipe across the string to cut it and the
// balloon floats away; tapping the balloon loses. The level controller sits on the level group's
// object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level20BaloonLaceController;

class Level20Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level20BaloonLaceController* baloonlaceController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the balloon back on its marker and tied.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
