#pragma once
// One fruit hanging from the branch: dragged (never below the boxes' rims) and let go in its own
// box, it is put away and shows there; let go anywhere else, another fruit's box included, the
// level is lost. It sits on `fruits[id]`, whose collider takes the presses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level34Controller;
class Level34FruitsController;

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
