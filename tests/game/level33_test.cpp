// Level 33 on the real game: the target dragged onto the duck shows there; then a tap on the duck
// wins. Only the target's centre decides the drop, inside the box of the duck's sprite, at the
// duck's depth; let go anywhere else, the target goes back to the bank and the level is lost.
#include "levels/level33/Level33.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "levels/protocol/Tint.h"
#include "tests/support/GameHarness.h"
#include "tests/support/WorldFinger.h"

using testing_support::GameHarness;
using testing_support::WorldFinger;

namespace {

class Level33Test : public testing::Test {
  protected:
    Level33Test() : h(""), finger(h) {
        h.StartGame();
        h.Run("goto 33\nwait 0.7");
    }

    Level33Controller& controller() { return *h.Find("Level33").GetComponent<Level33Controller>(); }
    engine::GameObject& target() { return h.Find("target"); }
    bool Aimed() { return levels::ShownByTint(h.Find("targetRefFinal")); }
    engine::Bounds DuckBox() { return h.Find("duck").GetComponent<engine::SpriteRenderer>()->bounds(); }
    void ExpectAtStart() {
        EXPECT_TRUE(target().activeInHierarchy());
        EXPECT_EQ(target().transform().position(), h.Find("targetRef").transform().position());
        EXPECT_FALSE(Aimed());
        EXPECT_EQ(h.Find("targetRefFinal").GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    }
    // The target gripped at its centre and let go with its centre at `at`.
    void DropAt(engine::Vec3 at) {
        const engine::Vec3 from = target().transform().position();
        finger.Swipe(from, std::vector{(from + at) * 0.5f, at});
    }

    GameHarness h;
    WorldFinger finger;
};

TEST_F(Level33Test, TheDropCountsOnlyWithTheTargetsCentreInsideTheDucksBox) {
    const engine::Bounds box = DuckBox();
    const float mid = (box.min.y + box.max.y) / 2;
    const struct {
        const char* what;
        engine::Vec3 at;
        bool aimed;
    } drops[] = {
        {"centre just inside the left edge", {box.min.x + 0.05f, mid, 0}, true},
        {"centre just inside the top edge", {(box.min.x + box.max.x) / 2, box.max.y - 0.05f, 0}, true},
        {"centre just left of the box, the target half over the duck", {box.min.x - 0.05f, mid, 0}, false},
        {"centre just below the box", {box.max.x - 0.2f, box.min.y - 0.05f, 0}, false},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        DropAt(drop.at);
        EXPECT_EQ(Aimed(), drop.aimed);
        EXPECT_EQ(target().activeSelf(), !drop.aimed);
        if (drop.aimed) {
            h.Run("expect LostLife inactive");
            h.Run("goto 33\nwait 0.5");
        } else {
            h.Run("expect sound errorSound\nexpect LostLife active\nwait 0.8");
        }
        ExpectAtStart();
    }
}

TEST_F(Level33Test, ATargetAtAnotherDepthThanTheDuckMissesItAtTheSameDepthItHits) {
    const engine::Bounds box = DuckBox();
    const engine::Vec3 centre = (box.min + box.max) * 0.5f;
    engine::Transform& piece = target().transform();
    // Lifted off the duck's depth: the drag keeps that depth, so its centre is over the duck in x
    // and y only.
    piece.SetPosition(piece.position() + engine::Vec3{0, 0, 2});
    DropAt({centre.x, centre.y, 0});
    h.Run("expect sound errorSound\nexpect LostLife active\nwait 0.8");
    ExpectAtStart();
    DropAt({centre.x, centre.y, 0});
    EXPECT_TRUE(Aimed());
    h.Run("tap duck\nexpect sound nextLevelSound");
}

TEST_F(Level33Test, TheDuckShotBeforeAimingLosesAndAfterAimingWins) {
    h.Run("tap duck\nexpect sound errorSound\nexpect LostLife active");
    ExpectAtStart();
    EXPECT_TRUE(controller().canPlay());
    h.Run("wait 0.2\ntap duck\nexpect sound errorSound");  // a second loss within the delay
    h.Run("drag target to duck\nwait 0.6");                // both delayed "play" calls fall due
    EXPECT_TRUE(Aimed());
    EXPECT_FALSE(target().activeSelf());
    h.Run("tap duck\nexpect sound nextLevelSound\nexpect Level33 inactive\nwait 1\nexpect round 33");
    EXPECT_FALSE(controller().canPlay());
    h.Run("goto 33\nwait 0.5");
    EXPECT_TRUE(controller().canPlay());
    ExpectAtStart();
}

TEST_F(Level33Test, TheActivationStepPutsTheTargetBackShownWithNoneOnTheDuck) {
    // The pieces left every which way: aimed, then the target moved and switched off by hand.
    h.Run("drag target to duck");
    target().transform().SetPosition({6, 0, 0});
    target().SetActive(false);
    h.Run(
        "tap PauseHomeButton\nwait 0.4\nexpect Level33 inactive\ntap ResumeButton\nwait 0.4\nexpect Level33 "
        "active");
    ExpectAtStart();
    EXPECT_TRUE(controller().canPlay());
}

TEST_F(Level33Test, WhileThePlayFlagIsOffTheTargetDoesNotMoveAndTheDuckDoesNotReact) {
    controller().stop();
    h.Run("drag target to duck\ntap duck\nexpect LostLife inactive\nexpect round 32");
    ExpectAtStart();
    controller().play();
    h.Run("drag target to duck\ntap duck\nexpect sound nextLevelSound");
}

}  // namespace
