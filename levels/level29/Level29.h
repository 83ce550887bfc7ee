#pragma once
// Level 29: four butterflies sit on the flowers and climb away, each at its own speed. One is a moth
// (id 2): tapping it wins; tapping another, or letting any climb away, loses. The level controller
// sits on the level group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel29.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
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

// The butterflies of level 29 as one: it resets and stops them together and passes their outcome to
// the level controller. It sits on the object named after it.
class Level12ButterfliesController : public engine::Behaviour {
  public:
    Level13Controller* level13Controller = nullptr;
    std::vector<engine::GameObject*> butterflies;  // each carries a Level12ButterflyController

    // Every butterfly back on its marker, first to last, each taking off 0.7 s later.
    void reset();
    // Every butterfly stops where it is.
    void stop();
    // The moth was caught: every butterfly stops, then the win is reported.
    void win();
    // The loss is reported (the level is staged again inside it), then the butterflies are put back
    // once more.
    void lose();
    bool canPlay() const;
};

// One butterfly of level 29: 0.7 s after each reset it climbs straight up from its marker at its own
// speed, one fixed step at a time; 15 units up it has got away and the level is lost. A tap on it
// (a release after a press on it, wherever the finger is let go) wins for the moth (id 2) and loses
// for any other. It sits on the butterfly itself, whose collider takes the presses.
class Level12ButterflyController : public engine::Behaviour {
  public:
    static constexpr int kMothId = 2;
    static constexpr float kClimb = 15;           // world units above the marker: got away
    static constexpr float kTakeOffDelay = 0.7f;  // after a reset

    Level12ButterfliesController* butterfliesController = nullptr;
    engine::GameObject* butterfly = nullptr;     // the butterfly that climbs
    engine::GameObject* butterflyRef = nullptr;  // its start, and the base of its climb
    int id = 0;
    float speed = 0;  // world units per second

    // On its marker, still, and "move" due 0.7 s later.
    void reset();
    // Starts the climb; called by name, "move".
    void move() { moving = true; }
    void stop() { moving = false; }
    bool isMoving() const { return moving; }

    // Registered at construction: the level controller's activation step may reset this child
    // before the child itself has woken.
    Level12ButterflyController();
    void FixedUpdate() override;
    void OnMouseUp() override;
    // A climb never carries over into the next staging of the level.
    void OnDisable() override { moving = false; }

  private:
    bool moving = false;
};

// Level 29's scene: a meadow with four flowers; on each sits a butterfly on its marker, three bright
// ones and a brown moth (id 2, the third), and each climbs away at its own speed.
void BuildLevel29(const level_kit::GroupBuild& build);
