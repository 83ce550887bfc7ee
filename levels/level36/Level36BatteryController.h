#pragma once
// One loose battery: dropped in its own slot of the shaver it shows there and is counted; let go
// anywhere else it goes back to its marker and the level is lost. It sits on its `battery`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level36BatteriesController;
class Level36Controller;

class Level36BatteryController : public engine::Behaviour {
  public:
    Level36BatteriesController* batteriesController = nullptr;
    Level36Controller* level36Controller = nullptr;
    engine::GameObject* finalBattery = nullptr;  // its slot: the drop target, shown by tint once filled
    engine::GameObject* battery = nullptr;       // the battery that is dragged
    engine::GameObject* batteryRef = nullptr;    // the battery's start

    // The slot empty (hidden by tint), the battery shown on its marker.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};
