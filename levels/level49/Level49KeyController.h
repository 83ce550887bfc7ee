#pragma once
// The key: it follows the finger from a press made with play on until the finger lifts or a hedge
// stops it. It sits on "Key", whose collider meets the hedges' and the keyhole's triggers.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level49Controller;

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
