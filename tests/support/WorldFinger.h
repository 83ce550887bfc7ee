#pragma once
// A finger on a level scene at world points, for the paths a console script cannot spell out (a
// swipe that turns back, a drop just inside or outside a box). Each step runs one frame, as a
// person's finger would be seen by the game.
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "tests/support/GameHarness.h"

namespace testing_support {

class WorldFinger {
  public:
    explicit WorldFinger(GameHarness& harness) : h(harness) {}

    void Press(engine::Vec3 world) { Step(&engine::Runtime::PointerDown, world); }
    void MoveTo(engine::Vec3 world) { Step(&engine::Runtime::PointerMove, world); }
    void Release(engine::Vec3 world) { Step(&engine::Runtime::PointerUp, world); }
    // Press at `from`, visit each point in turn, release at the last one.
    template <class Points>
    void Swipe(engine::Vec3 from, const Points& points) {
        Press(from);
        engine::Vec3 last = from;
        for (const engine::Vec3& point : points) MoveTo(last = point);
        Release(last);
    }

  private:
    void Step(void (engine::Runtime::*event)(engine::Vec2), engine::Vec3 world) {
        const engine::Vec3 screen = engine::Camera::Main(h.scene())->WorldToScreenPoint(world);
        (h.runtime.get()->*event)({screen.x, screen.y});
        h.Run("frames 1");
    }

    GameHarness& h;
};

}  // namespace testing_support
