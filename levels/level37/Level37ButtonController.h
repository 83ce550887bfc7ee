#pragma once
// The timer's plug in the wall socket: a tap pulls it, which halts the countdown and wins. It sits
// on the object named after it.
#include "engine/core/Behaviour.h"

class Level37Controller;
class Level37NumberController;

class Level37ButtonController : public engine::Behaviour {
  public:
    Level37Controller* level37Controller = nullptr;
    Level37NumberController* numberController = nullptr;

    void OnMouseUp() override;
};
