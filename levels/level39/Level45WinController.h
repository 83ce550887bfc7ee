#pragma once
// The lollipop in the open tray: tapped, the level is won. It sits on `rectRight`, the tray.
#include "engine/core/Behaviour.h"

class Level45Controller;

class Level45WinController : public engine::Behaviour {
  public:
    Level45Controller* level45Controller = nullptr;

    void OnMouseUp() override;
};
