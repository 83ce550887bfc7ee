#pragma once
// Level 36: Grandpa's beard hides what he wants to say. Both batteries into the shaver send it
// gliding off the word it lay on; that word dropped in Grandpa's speech bubble wins. The level
// controller sits on the level group's object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level36BatteriesController;
class Level36RazorController;
class Level36TextController;

class Level36Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level36RazorController* razorController = nullptr;
    Level36TextController* textController = nullptr;
    Level36BatteriesController* batteriesController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the shaver back and still, the word under it, the batteries out.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
