#pragma once
// The one-second bomb: it shows 1 and goes off a second after each reset, whatever the play flag
// says, showing 0 and losing the level. It sits on the object named after it; its number is the
// text `number`.
#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"

class Level65Controller;

class Level65BombController : public engine::Behaviour {
  public:
    Level65BombController();

    Level65Controller* level65Controller = nullptr;
    engine::WorldText* number = nullptr;

    // The number over the bomb's shell.
    void Awake() override;
    // Armed again: 1 shown, "lose" due in a second.
    void reset();

  private:
    void lose();
};
