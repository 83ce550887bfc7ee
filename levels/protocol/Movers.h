#pragma once
// The two laws by which level objects glide towards a target, one step at a time. A mover runs on
// its own motion flag (`moving`), not on the play flag, in Update (frame time) or FixedUpdate (step
// time) as its level says, and tests for arrival itself. A child with a mover clears its motion flag
// in OnDisable, so that a glide never carries over into the next staging of its level (a loss, a
// pop-up or leaving the level all take the group off first).
#include "engine/core/Math.h"

namespace levels {

// Interpolate: from + (to - from) * k with k = 5 x seconds, at most 1. The object slows as it nears
// the target and never quite gets there, so its arrival test needs a margin.
engine::Vec3 Interpolate(engine::Vec3 from, engine::Vec3 to, float seconds);

// Step towards: `distance` (speed x seconds) along the straight line to the target, never past it.
engine::Vec3 StepTowards(engine::Vec3 from, engine::Vec3 to, float distance);

}  // namespace levels
