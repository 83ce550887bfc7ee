#pragma once
// The scroll level, level 6: turn the book's page by swiping it to the left. The level controller
// sits on the level group's object; it holds the play flag and reports the outcome. Nothing in the
// scene moves, so its activation step has nothing to put back.
// Its child behaviours follow the controller; BuildLevel6.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;

class Level17Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The book's right-hand page: a swipe that goes 2.5 world units to the left of the press turns it
// and wins; one that first goes 0.1 to the right loses. Only the pointer's x counts, measured from
// the press, so each new press starts a new judgement. It sits on the page, whose collider takes
// the presses.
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

// Level 6's scene: a book open on a desk; its right-hand page, with a curling corner, takes the swipe.
void BuildLevel6(const level_kit::GroupBuild& build);
