/*
 * Pure step functions: the caller keeps the position and passes it back in for the next step.
 */
#include "levels/protocol/Movers.h"

#include <algorithm>

namespace levels {

engine::Vec3 Interpolate(engine::Vec3 from, engine::Vec3 to, float seconds) {
    const float k = std::clamp(5 * seconds, 0.0f, 1.0f);
    return engine::Lerp(from, to, k);
}

engine::Vec3 StepTowards(engine::Vec3 from, engine::Vec3 to, float distance) {
    const engine::Vec3 way = to - from;
    const float length = engine::Length(way);
    // Returns before the division when the length is 0. With 10 to go and a distance of 4, the
    // step is 0.4 of the way.
    if (length <= distance || length == 0) return to;
    if (distance <= 0) return from;
    return from + way * (distance / length);
}

}  // namespace levels
