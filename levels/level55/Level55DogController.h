#pragma once
// The dog: dragged, it runs along its path only (the finger may wander up and down), and the level
// is won in the drag frame in which it reaches the kennel. It sits on `dog`, whose collider takes the
// presses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level55Controller;

class Level55DogController : public engine::Behaviour {
  public:
    Level55Controller* level55Controller = nullptr;
    engine::GameObject* dog = nullptr;
    engine::GameObject* dogRef = nullptr;       // the start of the path
    engine::GameObject* dogRefFinal = nullptr;  // its x is the finish, at the kennel's door
    bool canDrag = false;  // set by a press, cleared only by reset: letting go does not end the run

    // Back to the start, waiting for a press.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;

  private:
    levels::PointerDrag drag;
};
