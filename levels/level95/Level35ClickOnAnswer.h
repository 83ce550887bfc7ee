#pragma once
// One numbered star, shown once the picture is whole: the star with the number of snails past the
// finish line (id 4) wins, any other loses. It sits on the star, under `colliders`.
#include "engine/core/Behaviour.h"

class Level35Controller;

class Level35ClickOnAnswer : public engine::Behaviour {
  public:
    static constexpr int kRightId = 4;

    Level35Controller* level35Controller = nullptr;
    int id = 0;  // the number on the star

    void OnMouseUp() override;
};
