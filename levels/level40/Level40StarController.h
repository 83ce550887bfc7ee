#pragma once
// One star: tapped, it goes out and is counted. It sits on `star`, whose collider takes the taps.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level40Controller;
class Level40StarsController;

class Level40StarController : public engine::Behaviour {
  public:
    Level40Controller* level40Controller = nullptr;
    Level40StarsController* starsController = nullptr;
    engine::GameObject* star = nullptr;

    // The star shown.
    void reset();

    void OnMouseUp() override;
};
