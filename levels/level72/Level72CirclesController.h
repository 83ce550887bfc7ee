#pragma once
// The shrinking ball of level 72. From 2 s after the reset the ball's scale steps towards the
// target marker's scale at 0.75 per second, along the straight line between the two as vectors;
// its collider stays off until it gets there, so until then a tap on the ball falls through to the
// losing court behind it. The mover runs on `shrinking`, not on the play flag. It sits on the
// object named after it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level72CirclesController : public engine::Behaviour {
  public:
    static constexpr float kShrinkDelay = 2;      // seconds from the reset
    static constexpr float kShrinkSpeed = 0.75f;  // scale units per second

    engine::GameObject* circle1 = nullptr;        // the ball that shrinks; its box collider takes the win
    engine::GameObject* circle2 = nullptr;        // the hoop, which nothing here touches
    engine::GameObject* shrinkTowards = nullptr;  // its scale is the ball's size at the end
    engine::GameObject* initSize = nullptr;       // its scale is the ball's size at the start
    bool shrinking = false;

    Level72CirclesController();

    // The ball back to its start size, its collider off, the shrink due again 2 s from now.
    void reset();
    // The delayed call "shrinkCircle": the mover starts.
    void shrinkCircle();

    void Update() override;
    // Taking the group off ends a shrink, so it never carries over into the next staging.
    void OnDisable() override;
};
