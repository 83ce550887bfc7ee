#pragma once
// Level 28: balloons under a word written in the sky; pop the three whose colour is the colour of
// the word's letters (not the colour the word names). The level controller sits on the level
// group's object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level28BaloonsController;

class Level28Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level28BaloonsController* baloonsController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, every balloon back and none popped.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
