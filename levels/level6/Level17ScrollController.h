#pragma once
// The book's right-hand page: a swipe that goes 2.5 world units to the left of the press turns it
// and wins; one that first goes 0.1 to the right loses. Only the pointer's x counts, measured from
// the press, so each new press starts a new judgement. It sits on the page, whose collider takes
// the presses.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PointerDrag.h"

class Level17Controller;

class Level17ScrollController : public engine::Behaviour {
  public:
    static constexpr float kLoseRight = 0.1f;  // this far right of the press loses
    static constexpr float kWinLeft = 2.5f;    // this far left of the press wins

    Level17Controller* level17Controller = nullptr;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    // A swipe under way when the group goes off (a pop-up, the level left) is not judged on.
    void OnDisable() override { active = false; }

  private:
    levels::Swipe swipe;
    // A swipe is being judged: only from a press made while play was on, so a finger already down
    // when play comes back is not judged from some earlier press point.
    bool active = false;
};
