#pragma once
// One balloon: a tap pops it when its `id` is 1 (a balloon to pop) and loses otherwise. It sits on
// the balloon, `baloons` + its index.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level28Controller;
class Level28BaloonsController;

class Level28BaloonController : public engine::Behaviour {
  public:
    static constexpr int kToPop = 1;

    Level28Controller* level28Controller = nullptr;
    Level28BaloonsController* baloonsController = nullptr;
    engine::GameObject* baloon = nullptr;  // this balloon
    int id = 0;                            // 1: the colour of the word's letters

    void OnMouseUp() override;
};
