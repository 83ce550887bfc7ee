#pragma once
// Level 15's reset button: letting it go always loses, which stages the box again closed with every
// button black. It sits on the object named after it, above its two looks.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level15Controller;

class Level15ResetController : public engine::Behaviour {
  public:
    Level15Controller* level15Controller = nullptr;
    engine::GameObject* buttonOff = nullptr;  // up
    engine::GameObject* buttonOn = nullptr;   // pressed

    void OnMouseDown() override;
    void OnMouseUp() override;
};
