#pragma once
// Tapping the duck shoots: with the crosshair on it the level is won, before aiming it is a loss.
// It sits on `duck`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level33Controller;

class Level33DuckController : public engine::Behaviour {
  public:
    Level33Controller* level33Controller = nullptr;
    engine::GameObject* targetFinal = nullptr;  // the crosshair on the duck (`targetRefFinal`)

    void OnMouseUp() override;
};
