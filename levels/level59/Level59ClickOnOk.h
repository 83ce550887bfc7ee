#pragma once
// The OK button: tapped with the bubbles' sum at exactly 5.5 it wins, with any other sum it loses. It
// sits on the object named after it.
#include "engine/core/Behaviour.h"

class Level59BubblesController;
class Level59Controller;

class Level59ClickOnOk : public engine::Behaviour {
  public:
    Level59Controller* level59Controller = nullptr;
    Level59BubblesController* bubblesController = nullptr;

    void OnMouseUp() override;
};
