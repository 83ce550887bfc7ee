#pragma once
// The green button: pressed, it wins. It sits on `buttonGreen`, which stays hidden, and so takes
// no taps, until the swap at 4 s.
#include "engine/core/Behaviour.h"

class Level71Controller;

class Level71ClickCorrect : public engine::Behaviour {
  public:
    Level71Controller* level71Controller = nullptr;

    void OnMouseUp() override;
};
