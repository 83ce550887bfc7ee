#pragma once
// The open tray with the lollipop: each time it is shown, the screen lights up 2 s later. It sits
// on `rectRight`, so it becomes active with the tray.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level45RectRightController : public engine::Behaviour {
  public:
    static constexpr float kShowRectLeftDelay = 2.0f;

    engine::GameObject* rectLeft = nullptr;   // the screen
    engine::GameObject* rectRight = nullptr;  // the open tray

    // A screen still due to light up is called off, and the tray shut.
    void reset();
    // The screen lit.
    void showRectLeft();

    void Awake() override;
    // "showRectLeft" due 2 s after the tray is shown.
    void OnEnable() override;
};
