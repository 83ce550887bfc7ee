#pragma once
// Level 65: a bomb showing 1 goes off a second after the player can first touch the level (the input
// gate open once the level has arrived or the lost-life banner has gone); tap its fuse to pinch it
// out, or find the small button that lands somewhere new on every try. The level controller sits on the
// level group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel65.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/LevelKit.h"
#include "levels/protocol/Countdown.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level65ButtonController;

class Level65Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    levels::Bomb* bombController = nullptr;
    Level65ButtonController* buttonController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the bomb showing 1 but not yet armed, the button at a new place.
    void OnEnable() override;
    // The bomb's second starts in the first frame in which the player can touch the level, so the
    // entry of the level or the lost-life banner never eats into it.
    void Update() override;
    // Play off and the bomb called off: it never goes off for a level that has been left, won or
    // covered by a pop-up (closing the pop-up arms it afresh).
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
    bool m_armed = false;
};

// The small red button: each reset puts it somewhere new in the area the two corner markers span; a
// tap on it calls the bomb off and wins. It sits on `button`.
class Level65ButtonController : public engine::Behaviour {
  public:
    Level65Controller* level65Controller = nullptr;
    levels::Bomb* level65BombController = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* leftCorner = nullptr;   // one corner of the area
    engine::GameObject* rightCorner = nullptr;  // the opposite corner

    // A new place, drawn uniformly over the area; the depth is kept.
    void reset();

    void OnMouseUp() override;
};

// The bomb's burning fuse: pinched (tapped) within the second, it calls the bomb off and wins. It
// sits on the object named after it.
class Level65Win : public engine::Behaviour {
  public:
    Level65Controller* level65Controller = nullptr;

    void OnMouseUp() override;
};

// Level 65's scene: a bomb showing 1 with its fuse burning (the fuse wins when pinched), and a small
// red button placed anew on every try between two corner markers.
void BuildLevel65(const level_kit::GroupBuild& build);
