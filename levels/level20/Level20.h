#pragma once
// Level 20: a balloon tied to a post by a long string. Swipe across the string to cut it and the
// balloon floats away; tapping the balloon loses. The level controller sits on the level group's
// object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel20.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level20BaloonLaceController;

class Level20Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level20BaloonLaceController* baloonlaceController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the balloon back on its marker and tied.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// Tapping the balloon itself loses: it is to be set free, not grabbed. It sits on `baloon`.
class Level20BaloonController : public engine::Behaviour {
  public:
    Level20Controller* level20Controller = nullptr;

    void OnMouseUp() override;
};

// The string: a sideways swipe of 2.5 world units across it, either way, cuts it; play stops and
// the balloon rises 10 units at 5 units a second, then the level is won. It sits on the string's
// touch strip, which stays by the post while the balloon (its string's loose end drawn with it)
// floats away.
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

// Level 20's scene: a meadow under a blue sky, a post in the grass and a balloon tied to it by a
// long string; the string's touch strip takes the cutting swipe, the balloon the losing tap.
void BuildLevel20(const level_kit::GroupBuild& build);
