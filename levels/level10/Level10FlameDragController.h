#pragma once
// The burning match: dragged onto the alpaca it lights the lantern; let go anywhere else it goes
// back to its marker and the level is lost. It sits on `flame`, whose collider takes the presses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level10Controller;

class Level10FlameDragController : public engine::Behaviour {
  public:
    Level10Controller* level10Controller = nullptr;
    engine::GameObject* flame = nullptr;     // the match that is dragged
    engine::GameObject* bigFlame = nullptr;  // the lit lantern, shown once the match reaches the alpaca
    engine::GameObject* alpaga = nullptr;    // the drop target: the box of its sprite
    engine::GameObject* flameRef = nullptr;  // the match's start

    // The match back on its marker and shown, the lantern dark.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};
