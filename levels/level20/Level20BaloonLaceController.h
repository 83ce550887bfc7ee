#pragma once
// The string: a sideways swipe of 2.5 world units across it, either way, cuts it; play stops and
// the balloon rises 10 units at 5 units a second, then the level is won. It sits on the string's
// touch strip, which stays by the post while the balloon (its string's loose end drawn with it)
// floats away.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level20Controller;

class Level20BaloonLaceController : public engine::Behaviour {
  public:
    static constexpr float kCut = 2.5f;     // sideways, from the press
    static constexpr float kRise = 10.0f;   // above the marker
    static constexpr float kMargin = 0.1f;  // the arrival test's

    Level20Controller* level20Controller = nullptr;
    engine::GameObject* baloon = nullptr;     // the balloon that rises
    engine::GameObject* baloonRef = nullptr;  // its start, and the base of its rise

    // The balloon back on its marker, tied: a rise under way stops, so it never wins without a new
    // cut.
    void reset();
    bool rising() const { return moveBaloon; }

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void Update() override;
    // A rise under way when the group goes off does not carry over into the next staging.
    void OnDisable() override { moveBaloon = false; }

  private:
    levels::Swipe swipe;
    bool moveBaloon = false;  // the balloon is rising
    float speed = 5.0f;       // world units a second
};
