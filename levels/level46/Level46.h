#pragma once
// Level 46: three butterflies swap places two at a time while they drift up; tap the one that
// started in the middle. It shows hearts on its wings until the first swap and hides them then, so
// the player has to follow it with their eyes; each swap is a visible glide, one over, one under. The level
// controller sits on the level group's object; it holds the play flag and reports the outcome. Its child
// behaviours follow the controller; BuildLevel46.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level46ButterfliesController;

class Level46Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level46ButterfliesController* butterfliesController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the butterflies back on their markers, swaps scheduled.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The swaps: 1 s after a reset, and every 0.75 s after that, two butterflies exchange places, each
// gliding to the other's place. It passes the butterflies' outcomes on to the level controller. It
// sits on the object named after it.
class Level46ButterfliesController : public engine::Behaviour {
  public:
    static constexpr float kFirstSwap = 1.0f;
    static constexpr float kSwapPeriod = 0.75f;

    Level46Controller* level46Controller = nullptr;
    // In the order the swaps use; each carries a Level46ButterflyController.
    std::vector<engine::GameObject*> butterflies;
    int count = 0;  // swaps made since the last reset

    // Every butterfly back on its marker and still, no swap made, the swaps scheduled afresh. A
    // schedule still running is called off first, so that two never run side by side.
    void reset();
    // The swaps called off and every butterfly still.
    void stop();
    // The butterflies at `count` and `count` + 2 (wrapping round) set off for each other's places;
    // the first swap hides the hearts.
    void switchButterflies();
    void win();
    void lose();
    bool canPlay() const;
};

// One butterfly: 0.7 s after a reset it starts to rise at its own speed, and one that climbs 16
// units above its marker has flown off, which loses. A swap sends it gliding sideways to another
// place on an arc, above or below the one it trades with, so the two never cover each other.
// Tapped, it wins if it is the one marked 2. It sits on the butterfly, whose collider takes the taps.
class Level46ButterflyController : public engine::Behaviour {
  public:
    static constexpr float kTakeOff = 0.7f;
    static constexpr float kEscape = 16.0f;  // above the marker
    static constexpr int kWinningId = 2;
    static constexpr float kGlide = 0.55f;      // seconds from one place to the other
    static constexpr float kArc = 0.9f;         // how far above or below the row a glide swings
    static constexpr float kHeartsFade = 0.4f;  // seconds

    Level46ButterfliesController* butterfliesController = nullptr;
    engine::GameObject* butterfly = nullptr;
    engine::GameObject* butterflyRef = nullptr;
    engine::GameObject* hearts = nullptr;  // the marked one's hearts, drawn over its wings
    int id = 0;
    float speed = 0;  // world units per second
    bool moving = false;

    // On its marker, still, hearts shown, no glide, "move" due 0.7 s later (one still pending is
    // called off first).
    void reset();
    // Still where it is: no rise, no glide.
    void stop();
    void move() { moving = true; }
    // Sets off for `x` (world) on an arc above the row (`over`) or below it.
    void glideTo(float x, bool over);
    // Where it is going: the end of its glide, or where it is.
    float destination() const;
    void hideHearts() { heartsFading = hearts != nullptr; }
    void showHearts();

    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override { stop(); }
    void OnMouseUp() override;

  private:
    float Arc() const;  // the glide's height above the risen row now

    bool gliding = false;
    float glideFrom = 0, glideEnd = 0, glideElapsed = 0;
    float glideLift = 1;  // +1 over, -1 under
    bool heartsFading = false;
};

// Level 46's scene: a flower garden and three alike butterflies in a row, each on its own marker;
// the middle one, the one to follow, shows hearts on its wings until the swaps begin.
void BuildLevel46(const level_kit::GroupBuild& build);
