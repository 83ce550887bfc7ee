#pragma once
// The small red button: each reset puts it somewhere new in the area the two corner markers span; a
// tap on it calls the bomb off and wins. It sits on `button`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level65BombController;
class Level65Controller;

class Level65ButtonController : public engine::Behaviour {
  public:
    Level65Controller* level65Controller = nullptr;
    Level65BombController* level65BombController = nullptr;
    engine::GameObject* button = nullptr;
    engine::GameObject* leftCorner = nullptr;   // one corner of the area
    engine::GameObject* rightCorner = nullptr;  // the opposite corner

    // A new place, drawn uniformly over the area; the depth is kept.
    void reset();

    void OnMouseUp() override;
};
