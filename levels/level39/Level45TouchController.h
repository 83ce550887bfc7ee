#pragma once
// The coin: dropped on the coin slot it goes in and the tray opens; let go anywhere else it rolls
// back to its place on the counter and the level is lost. It sits on `touch`, whose collider takes
// the presses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level45Controller;

class Level45TouchController : public engine::Behaviour {
  public:
    Level45Controller* level45Controller = nullptr;
    engine::GameObject* touch = nullptr;      // the coin, what is dragged
    engine::GameObject* touchRef = nullptr;   // the coin's start
    engine::GameObject* here = nullptr;       // the coin slot: the drop target, box of its sprite
    engine::GameObject* rectRight = nullptr;  // the open tray, shown when the coin goes in

    // The coin shown on its marker.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};
