#pragma once
// Level 72: a ball too big for its hoop shrinks until it fits; only then can it be tapped. The
// level controller sits on the level group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel72.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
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

// The shrinking ball of level 72. From 2 s after the reset the ball's scale steps towards the
// target marker's scale at 0.75 per second, along the straight line between the two as vectors;
// its collider stays off until it gets there, so until then a tap on the ball falls through to the
// losing court behind it. The mover runs on `shrinking`, not on the play flag. It sits on the
// object named after it.
class Level72CirclesController : public engine::Behaviour {
  public:
    static constexpr float kShrinkDelay = 2;      // seconds from the reset
    static constexpr float kShrinkSpeed = 0.75f;  // scale units per second

    engine::GameObject* circle1 = nullptr;        // the ball that shrinks; its box collider takes the win
    engine::GameObject* circle2 = nullptr;        // the hoop, which nothing here touches
    engine::GameObject* shrinkTowards = nullptr;  // its scale is the ball's size at the end
    engine::GameObject* initSize = nullptr;       // its scale is the ball's size at the start
    bool shrinking = false;

    Level72CirclesController();

    // The ball back to its start size, its collider off, the shrink due again 2 s from now.
    void reset();
    // The delayed call "shrinkCircle": the mover starts.
    void shrinkCircle();

    void Update() override;
    // Taking the group off ends a shrink, so it never carries over into the next staging.
    void OnDisable() override;
};

// The court behind the ball and around the hoop: a tap anywhere on it loses, and so does a tap on
// the ball while it is still shrinking, which falls through to it. It sits on the object named
// after it.
class Level72ControllerLose : public engine::Behaviour {
  public:
    Level72Controller* level72Controller = nullptr;

    void OnMouseUp() override;
};

// The ball: tapped once it fits in the hoop, it wins. It sits on `circle1`, whose collider is
// off, so that it takes no taps, until the shrink is over.
class Level72ControllerWin : public engine::Behaviour {
  public:
    Level72Controller* level72Controller = nullptr;

    void OnMouseUp() override;
};

// Level 72's scene: a play court, a hoop on a pole, and in front of it a big beach ball that
// shrinks until it fits inside the hoop.
void BuildLevel72(const level_kit::GroupBuild& build);
