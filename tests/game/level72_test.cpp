// Level 72 on the real game: the hoop is far off, so the ball, big on the near end of the court,
// shrinks as it is dragged up towards the hoop, in a straight line with its height; let go in the
// net it wins, let go anywhere else it goes back and loses, and so does a tap on the court.
#include "levels/level72/Level72.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level72Test : public testing::Test {
  protected:
    Level72Test() : h("") {
        h.StartGame();
        h.Run("goto 72");
    }

    Level72Controller& controller() { return *h.Find("Level72").GetComponent<Level72Controller>(); }
    Level72CirclesController& circles() {
        return *h.Find("Level72CirclesController").GetComponent<Level72CirclesController>();
    }
    engine::Transform& ball() { return h.Find("circle1").transform(); }
    engine::Vec3 Marker(const std::string& name) { return h.Find(name).transform().position(); }
    engine::Vec3 Scale(const std::string& name) { return h.Find(name).transform().localScale; }
    void ExpectAtStart() {
        EXPECT_EQ(ball().position(), Marker("initSize"));
        EXPECT_EQ(ball().localScale, Scale("initSize"));
    }

    GameHarness h;
};

TEST_F(Level72Test, TheBallsSizeFollowsItsHeightBetweenTheNearEndAndTheHoop) {
    ExpectAtStart();
    const engine::Vec3 start = Marker("initSize"), hoop = Marker("shrinkTowards");
    const engine::Vec3 big = Scale("initSize"), small = Scale("shrinkTowards");
    ASSERT_LT(start.y, hoop.y);
    ASSERT_LT(small.x, big.x * 0.5f);  // a change the eye sees
    const struct {
        const char* where;
        float height;     // from the start (0) to the hoop (1)
        float smallness;  // from the start size (0) to the hoop's (1)
    } heights[] = {
        {"below the start", -0.5f, 0}, {"at the start", 0, 0}, {"a quarter up", 0.25f, 0.25f},
        {"halfway", 0.5f, 0.5f},       {"at the hoop", 1, 1},  {"past the hoop", 1.4f, 1},
    };
    for (const auto& at : heights) {
        SCOPED_TRACE(at.where);
        // Sideways does not count: only how far up the court it is.
        ball().SetPosition({start.x + 3, start.y + (hoop.y - start.y) * at.height, start.z});
        circles().SizeForDepth();
        const engine::Vec3 expected = engine::Lerp(big, small, at.smallness);
        EXPECT_NEAR(ball().localScale.x, expected.x, 1e-5f);
        EXPECT_NEAR(ball().localScale.y, expected.y, 1e-5f);
    }
}

TEST_F(Level72Test, TheBallDraggedIntoTheNetArrivesSmallAndWins) {
    h.Run("press circle1\nmoveto circle2");
    EXPECT_NEAR(ball().localScale.x, Scale("shrinkTowards").x, 1e-5f);
    h.Run(
        "release\nexpect sound nextLevelSound\nexpect Level72 inactive\nwait 1\nexpect QuestionNumber text "
        "\"73\"");
}

TEST_F(Level72Test, EveryOtherDropAndTheCourtLoseAndPutTheBallBackBig) {
    const char* losses[] = {
        "tap circle1",                // a plain tap: let go where it lies
        "dragby circle1 5 0",         // across the near end: as big as ever
        "dragby circle1 1.7 1",       // halfway up the court, short of the hoop
        "dragby circle1 5 2.2",       // up to the hoop's height, beside it
        "tap Level72ControllerLose",  // the court
    };
    for (const char* loss : losses) {
        SCOPED_TRACE(loss);
        h.Run(loss);
        h.Run("expect sound errorSound\nexpect LostLife active");
        EXPECT_TRUE(controller().canPlay());  // staged again inside the report
        ExpectAtStart();
        h.Run("wait 0.8");
    }
    h.Run("drag circle1 to circle2 1\nexpect sound nextLevelSound");
}

TEST_F(Level72Test, WhilePlayIsOffNeitherTheBallNorTheCourtDoesAnything) {
    controller().stop();
    h.Run(
        "drag circle1 to circle2\ntap Level72ControllerLose\nexpect LostLife inactive\nexpect WinLevel "
        "inactive");
    ExpectAtStart();
    controller().play();
    h.Run("drag circle1 to circle2\nexpect sound nextLevelSound");
}

}  // namespace
