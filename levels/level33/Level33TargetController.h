#pragma once
// The target (a crosshair): dropped with its centre on the duck it shows in place on the duck; let
// go anywhere else it goes back to its marker and the level is lost. It sits on `target`, whose
// collider takes the presses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level33Controller;

class Level33TargetController : public engine::Behaviour {
  public:
    Level33Controller* level33Controller = nullptr;
    engine::GameObject* target = nullptr;          // the crosshair that is dragged
    engine::GameObject* targetRef = nullptr;       // its start
    engine::GameObject* targetRefFinal = nullptr;  // the crosshair on the duck, shown by its tint
    engine::GameObject* duck = nullptr;            // the drop target: the box of its sprite

    // None on the duck, the crosshair back on its marker and shown.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};
