#pragma once
// The binoculars: dropped on the standing girl they replace her by the girl sitting aside with them
// at her eyes, which uncovers the stars; let go anywhere else they go back to the grass and the
// level is lost. It sits on `binoculars`, whose collider takes the presses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level40Controller;

class Level40Binocular : public engine::Behaviour {
  public:
    Level40Controller* level40Controller = nullptr;
    engine::GameObject* person = nullptr;         // the standing girl: the drop target, box of its sprite
    engine::GameObject* person2 = nullptr;        // the girl sitting with the binoculars
    engine::GameObject* binoculars = nullptr;     // what is dragged
    engine::GameObject* binocularsRef = nullptr;  // the binoculars' start

    // The binoculars shown on their marker, the girl standing.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};
