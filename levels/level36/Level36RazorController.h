#pragma once
// The shaver: switched on it shows its trail and glides right along its track, slowing as it
// nears the end (local x 6.45 of the track), and stops just short of it. It reports nothing: it
// only uncovers the word it lay on. It sits on `razor`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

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
