#pragma once
// One code button of level 15: a tap turns it from black to red or back, and the pattern follows.
// It sits on the button (named after its place in `buttonsRB`), above its two looks.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level15ButtonsController;

class Level15ButtonController : public engine::Behaviour {
  public:
    Level15ButtonsController* buttonsController = nullptr;
    engine::GameObject* buttonBlack = nullptr;
    engine::GameObject* buttonRed = nullptr;
    int index = 0;  // its character in the pattern, 0 to 4 from the left (printed 1 to 5)

    // Black.
    void reset();
    bool isRed() const { return status != 0; }

    void OnMouseUp() override;

  private:
    int status = 0;  // 0 black, 1 red
};
