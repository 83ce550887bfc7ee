#pragma once
// Level 34: drag every fruit into its own box. The level controller sits on the level group's
// object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel34.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level34FruitsController;

class Level34Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level34FruitsController* fruitsController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, no fruit counted, every fruit back on its branch, the boxes empty.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// One fruit hanging from the branch: dragged (never below the boxes' rims) and let go in its own
// box, it is put away and shows there; let go anywhere else, another fruit's box included, the
// level is lost. It sits on `fruits[id]`, whose collider takes the presses.
class Level34FruitController : public engine::Behaviour {
  public:
    // A dragged fruit stops at this height, the rims of the boxes, and slides along it.
    static constexpr float kFloorY = -0.5f;

    Level34Controller* level3Controller = nullptr;
    Level34FruitsController* fruitsController = nullptr;
    engine::GameObject* fruit = nullptr;          // the fruit that is dragged
    engine::GameObject* fruitRef = nullptr;       // its place on the branch
    engine::GameObject* fruitRefFinal = nullptr;  // the fruit shown in its box, by tint, once put away
    int id = 0;                                   // its index in fruits and boxes

    // The fruit back on its marker and shown; its box empty.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// The fruits and their boxes: fruit i belongs in box i. It counts the fruits put away and judges
// each drop; the last fruit in wins. It sits on the level group's object, beside the controller.
class Level34FruitsController : public engine::Behaviour {
  public:
    Level34Controller* level34Controller = nullptr;
    std::vector<engine::GameObject*> boxes;   // the sprite box of boxes[i] is the drop target of fruit i
    std::vector<engine::GameObject*> fruits;  // fruits[i] carries the Level34FruitController whose id is i

    // No fruit counted; every fruit back on its marker, first to last.
    void reset();
    // The drop of fruit `index`: inside its own box it is counted (the last one wins), anywhere else
    // the level is lost. True when it was in its box.
    bool checkPosition(int index);

    int count() const { return m_count; }

  private:
    int m_count = 0;
};

// Level 34's scene: an orchard branch with an apple, a banana and a pear hanging from it, each over
// a box that is not its own, and three boxes on the grass, each with its fruit on the label.
void BuildLevel34(const level_kit::GroupBuild& build);
