#pragma once
// One paint pot: dragged and let go, it goes back to its marker whatever happens; let go on the
// traffic light it applies its paint, anywhere else the level is lost. It sits on its `paint`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level38Controller;
class Level38PaintsController;

class Level38PaintController : public engine::Behaviour {
  public:
    Level38Controller* level38Controller = nullptr;
    Level38PaintsController* paintsController = nullptr;
    engine::GameObject* picture = nullptr;   // the traffic light: the drop target
    engine::GameObject* paint = nullptr;     // the pot that is dragged
    engine::GameObject* paintRef = nullptr;  // the pot's start
    int index = 0;                           // 0 red, 1 yellow, 2 green; 3 and up a wrong colour

    // The pot back on its marker.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};
