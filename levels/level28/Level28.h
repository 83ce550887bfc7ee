#pragma once
// Level 28: balloons under a word written in the sky; pop the three whose colour is the colour of
// the word's letters (not the colour the word names). The level controller sits on the level
// group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel28.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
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

// One balloon: a tap pops it when its `id` is 1 (a balloon to pop) and loses otherwise. It sits on
// the balloon, `baloons` + its index.
class Level28BaloonController : public engine::Behaviour {
  public:
    static constexpr int kToPop = 1;

    Level28Controller* level28Controller = nullptr;
    Level28BaloonsController* baloonsController = nullptr;
    engine::GameObject* baloon = nullptr;  // this balloon
    int id = 0;                            // 1: the colour of the word's letters

    void OnMouseUp() override;
};

// Counts the right balloons popped; the third wins. It sits on an empty object named after it.
class Level28BaloonsController : public engine::Behaviour {
  public:
    static constexpr int kToPop = 3;

    Level28Controller* level28Controller = nullptr;
    std::vector<engine::GameObject*> baloons;  // every balloon of the level

    // One more right balloon popped; the third reports the win.
    void incCount();
    // None popped, every balloon shown again, first to last.
    void reset();
    int popped() const { return count; }

  private:
    int count = 0;
};

// Level 28's scene: a sky with the word RED written across it in blue letters, and a row of seven
// balloons, three of them blue.
void BuildLevel28(const level_kit::GroupBuild& build);
