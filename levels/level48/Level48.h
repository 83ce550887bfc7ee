#pragma once
// Level 48: tap the ten toes before the bomb goes off. The level controller sits on the level
// group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel48.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/LevelKit.h"
#include "levels/protocol/Countdown.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level48ToeController;
class Level48ToesController;

class Level48Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level48ToesController* toesController = nullptr;
    levels::Bomb* bombController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, every toe shown and the count at 0, the bomb back at 15.
    void OnEnable() override;
    // Play off and the bomb's countdown called off, so it never reports for a level off the screen.
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// One toe: a tap counts it and it curls away. It sits on `toe`, whose collider takes the presses.
class Level48ToeController : public engine::Behaviour {
  public:
    Level48Controller* level48Controller = nullptr;
    Level48ToesController* toesController = nullptr;
    engine::GameObject* toe = nullptr;
    int id = 0;  // which toe this is, for the scene's own bookkeeping

    // The toe shown.
    void reset();

    void OnMouseUp() override;
};

// The ten toes of level 48 as one group: it counts the toes tapped since the last reset and wins the
// level at the tenth. It sits on the object named after it.
class Level48ToesController : public engine::Behaviour {
  public:
    Level48Controller* level48Controller = nullptr;
    std::vector<Level48ToeController*> toes;
    int count = 0;

    // Every toe shown again, and none counted.
    void reset();
    // One more toe tapped; the tenth wins.
    void pickToe();
};

// Level 48's scene: two bare feet on a beach towel with ten toes to tap (the right foot's little toe
// peeks out from under a seashell) and a bomb counting down from 15.
void BuildLevel48(const level_kit::GroupBuild& build);
