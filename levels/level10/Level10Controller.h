#pragma once
// Level 10: light the alpaca's lantern with the burning match, then tap the alpaca. The level
// controller sits on the level group's object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level10FlameDragController;

class Level10Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level10FlameDragController* flameDragController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the match back on its marker and the lantern dark.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
