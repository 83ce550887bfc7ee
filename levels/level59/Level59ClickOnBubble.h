#pragma once
// One bubble: a tap pops it and adds its value to the sum, and so does every further tap on what is
// left of it. It sits on the bubble's object, whose collider takes the presses; `bubbleOn` and
// `bubbleOff` are its two looks, and its value is written on it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level59BubblesController;
class Level59Controller;

class Level59ClickOnBubble : public engine::Behaviour {
  public:
    Level59Controller* level59Controller = nullptr;
    Level59BubblesController* bubblesController = nullptr;
    engine::GameObject* bubbleOn = nullptr;   // the whole bubble
    engine::GameObject* bubbleOff = nullptr;  // the popped one
    float value = 0;

    // Whole again.
    void reset();

    void OnMouseUp() override;
};
