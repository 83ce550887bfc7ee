#pragma once
// The compass level, level 5: the sun sets on the right, so west is right and north is down; only
// the compass whose red tip points down works. The level controller sits on the level group's
// object; it holds the play flag and reports the outcome. Nothing in the scene moves, so its
// activation step has nothing to put back.
// Its child behaviours follow the controller; BuildLevel5.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"

class GameController;

class Level30Controller : public engine::Behaviour {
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

// One compass: a tap wins on the one with `id` 2 (its red tip points down, to the north of this
// scene) and loses on any other. It sits on the compass.
class Level30CompassController : public engine::Behaviour {
  public:
    static constexpr int kWorking = 2;

    Level30Controller* level30Controller = nullptr;
    int id = 0;  // the compasses are numbered by where their red tip points: 0 up, 1 right, 2 down, 3 left

    void OnMouseUp() override;
};

// Level 5's scene: a sun setting on the right-hand horizon over a sandy plain, and four compasses on
// the sand whose red tips point up, right, down and left.
void BuildLevel5(const level_kit::GroupBuild& build);
