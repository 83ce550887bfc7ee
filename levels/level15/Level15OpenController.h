#pragma once
// Level 15's open button: it goes down under the finger, and letting it go (anywhere) tries the
// pattern. It sits on the object named after it, above its two looks.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level15ButtonsController;

class Level15OpenController : public engine::Behaviour {
  public:
    Level15ButtonsController* buttonsController = nullptr;
    engine::GameObject* buttonOff = nullptr;  // up
    engine::GameObject* buttonOn = nullptr;   // pressed

    void OnMouseDown() override;
    void OnMouseUp() override;
};
