#pragma once
// Tapping the alpaca: with its lantern lit it sets off home and the level is won; in the dark it
// is a loss. It sits on `alpaga`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level10Controller;

class Level10FlameWinController : public engine::Behaviour {
  public:
    Level10Controller* level10Controller = nullptr;
    engine::GameObject* bigFlame = nullptr;  // the lit lantern

    void OnMouseUp() override;
};
