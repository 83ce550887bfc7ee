#pragma once
// The timed swap of level 71: the red button alone at first, "NOT YET!" beside it from 2 s, and
// from 4 s the green button with "NOW!" in their place. The swap runs on its own delayed calls,
// whether or not play is on; it sits on the control desk, the object named after it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level71ButtonsController : public engine::Behaviour {
  public:
    static constexpr float kTextDelay = 2;    // "NOT YET!" shows, counted from the reset
    static constexpr float kButtonDelay = 4;  // the green button and "NOW!" take over

    engine::GameObject* buttonDie = nullptr;    // the red button, shown at the start
    engine::GameObject* buttonGreen = nullptr;  // the green button, shown from 4 s
    engine::GameObject* textDie = nullptr;      // "NOT YET!", from 2 s to 4 s
    engine::GameObject* textWin = nullptr;      // "NOW!", from 4 s

    Level71ButtonsController();

    // The red button alone, and the schedule started over from now.
    void reset();
    // The delayed calls "showText" and "showButton".
    void showText();
    void showButton();
};
