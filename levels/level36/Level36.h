#pragma once
// Level 36: Grandpa's beard hides what he wants to say. Both batteries into the shaver send it
// gliding off the word it lay on; that word dropped in Grandpa's speech bubble wins. The level
// controller sits on the level group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel36.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level36BatteriesController;
class Level36BatteryController;
class Level36RazorController;
class Level36TextController;

class Level36Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level36RazorController* razorController = nullptr;
    Level36TextController* textController = nullptr;
    Level36BatteriesController* batteriesController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the shaver back and still, the word under it, the batteries out.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// Counts the batteries in the shaver; the second one switches it on. It sits on the object named
// after it and takes no pointer events.
class Level36BatteriesController : public engine::Behaviour {
  public:
    Level36RazorController* razorController = nullptr;
    std::vector<Level36BatteryController*> batteryControllers;

    // No battery in: every battery back on its marker, its slot empty.
    void reset();
    // One more battery in; the second starts the shaver.
    void incCount();

    int count() const { return batteryCount; }

  private:
    int batteryCount = 0;
};

// One loose battery: dropped in its own slot of the shaver it shows there and is counted; let go
// anywhere else it goes back to its marker and the level is lost. It sits on its `battery`.
class Level36BatteryController : public engine::Behaviour {
  public:
    Level36BatteriesController* batteriesController = nullptr;
    Level36Controller* level36Controller = nullptr;
    engine::GameObject* finalBattery = nullptr;  // its slot: the drop target, shown by tint once filled
    engine::GameObject* battery = nullptr;       // the battery that is dragged
    engine::GameObject* batteryRef = nullptr;    // the battery's start

    // The slot empty (hidden by tint), the battery shown on its marker.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// The shaver: switched on it shows its trail and glides right along its track, slowing as it
// nears the end (local x 6.45 of the track), and stops just short of it. It reports nothing: it
// only uncovers the word it lay on. It sits on `razor`.
class Level36RazorController : public engine::Behaviour {
  public:
    static constexpr float kEndX = 6.45f;      // local x on the track where the glide ends
    static constexpr float kArrivedX = 6.44f;  // past this it has arrived

    engine::GameObject* razor = nullptr;     // the shaver that moves, a child of its track
    engine::GameObject* razorRef = nullptr;  // the shaver's start
    engine::GameObject* scratch = nullptr;   // the trail, shown once the shaver runs

    // Switched on: the trail shown, the glide begins.
    void go();
    // Back on its marker with the trail hidden, and still: a loss mid-glide must not let the
    // shaver arrive in the level staged afresh.
    void reset();

    bool isMoving() const { return moving; }

    void Update() override;
    void OnDisable() override { moving = false; }

  private:
    bool moving = false;
};

// The word under the shaver: dropped in Grandpa's speech bubble it wins; let go anywhere else it
// goes back to its marker and the level is lost. It sits on `text`, which the shaver covers until
// it glides away (the shaver's collider lies above the word's and takes the presses).
class Level36TextController : public engine::Behaviour {
  public:
    Level36Controller* level36Controller = nullptr;
    engine::GameObject* finalText = nullptr;  // the speech bubble: the drop target
    engine::GameObject* text = nullptr;       // the word that is dragged
    engine::GameObject* textRef = nullptr;    // the word's start

    // The word shown on its marker.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// Level 36's scene: a bathroom; Grandpa with a huge beard and an empty speech bubble; his shaver
// on the shelf with two empty battery slots (orange and blue), lying on the word HELLO; two loose
// batteries of those colours; the shaver's trail, shown once it runs.
void BuildLevel36(const level_kit::GroupBuild& build);
