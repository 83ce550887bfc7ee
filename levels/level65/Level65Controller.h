#pragma once
// Level 65: a bomb showing 1 goes off a second after the level starts; tap its fuse to pinch it out,
// or find the small button that lands somewhere new on every try. The level controller sits on the
// level group's object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level65BombController;
class Level65ButtonController;

class Level65Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level65BombController* bombController = nullptr;
    Level65ButtonController* buttonController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the bomb armed for one second, the button at a new place.
    void OnEnable() override;
    // Play off and the bomb called off: it never goes off for a level that has been left, won or
    // covered by a pop-up (closing the pop-up arms it afresh).
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
