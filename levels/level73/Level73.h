#pragma once
// Level 73: a row of red apples, one of which is a tomato. The level controller sits on the level
// group's object; it holds the play flag and reports the outcome. Nothing in the scene changes, so
// its activation step has nothing to reset.
// Its child behaviours follow the controller; BuildLevel73.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"

class GameController;

class Level73Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// An apple: tapping it loses. Each apple is an object named after it, told apart by [N].
class Level73Lose : public engine::Behaviour {
  public:
    Level73Controller* level73Controller = nullptr;

    void OnMouseUp() override;
};

// The tomato among the apples: tapping it wins. It sits on the object named after it.
class Level73Win : public engine::Behaviour {
  public:
    Level73Controller* level73Controller = nullptr;

    void OnMouseUp() override;
};

// Level 73's scene: six shiny red fruits on a market stall, five apples with a stalk and a leaf,
// and one tomato with a green star on top.
void BuildLevel73(const level_kit::GroupBuild& build);
