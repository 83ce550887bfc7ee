#pragma once
// Level 49: drag the key through the hedge maze to the treasure chest's keyhole without touching a
// hedge. The level controller sits on the level group's object; it holds the play flag and reports
// the outcome.
// Its child behaviours follow the controller; BuildLevel49.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level49KeyController;

class Level49Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level49KeyController* keyController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the key shown at the maze's entrance.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The keyhole of the treasure chest: the key reaching it wins. It sits on the chest, whose collider
// is a trigger.
class Level49HoleController : public engine::Behaviour {
  public:
    Level49Controller* level49Controller = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The key: it follows the finger from a press made with play on until the finger lifts or a hedge
// stops it. It sits on "Key", whose collider meets the hedges' and the keyhole's triggers.
class Level49KeyController : public engine::Behaviour {
  public:
    // The farthest the key goes in one frame towards the finger. Hedges meet it on physics steps,
    // at most two frames apart: at this pace it cannot jump a hedge between two of them, however
    // fast the finger.
    static constexpr float kMaxStep = 0.25f;

    Level49Controller* level49Controller = nullptr;
    engine::GameObject* key = nullptr;
    engine::GameObject* keyRef = nullptr;
    bool canDrag = false;  // a drag that began with play on is under way

    // The key shown on its marker.
    void reset();
    // Ends the drag as lifting the finger does, whatever the play flag.
    void Up() { canDrag = false; }

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { Up(); }

  private:
    levels::PointerDrag drag;
};

// A hedge of the maze: the key touching it stops following the finger, goes back to the entrance
// and the level is lost. It sits on each hedge, whose collider is a trigger.
class Level49WallController : public engine::Behaviour {
  public:
    Level49Controller* level49Controller = nullptr;
    Level49KeyController* key = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// Level 49's scene: a garden maze of hedges, four of them standing in from the top and the bottom in
// turn, the key ("Key") at the entrance bottom left and the treasure chest with its keyhole at the
// far end.
void BuildLevel49(const level_kit::GroupBuild& build);
