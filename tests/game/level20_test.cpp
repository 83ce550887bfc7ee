// Level 20 on the real game: a sideways swipe across the string cuts it and the balloon rises 10
// world units at 5 a second, then the level is won; a tap on the balloon loses. Nothing but a new
// cut makes it rise: a loss, a pop-up or leaving the level puts it back on its marker, tied.
#include "levels/level20/Level20.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/GameHarness.h"
#include "tests/support/WorldFinger.h"

using testing_support::GameHarness;
using testing_support::WorldFinger;

namespace {

class Level20Test : public testing::Test {
  protected:
    Level20Test() : h(""), finger(h) {
        h.StartGame();
        h.Run("goto 20\nwait 0.7");
    }

    Level20Controller& controller() { return *h.Find("Level20").GetComponent<Level20Controller>(); }
    Level20BaloonLaceController& lace() { return *controller().baloonlaceController; }
    engine::Vec3 At(const char* name) { return h.Find(name).transform().position(); }
    void ExpectTied() {
        EXPECT_EQ(At("baloon"), At("baloonRef"));
        EXPECT_FALSE(lace().rising());
    }
    void SwipeAcross(engine::Vec3 by) {
        const engine::Vec3 from = At("Level20BaloonLaceController");
        finger.Swipe(from, std::vector{from + by * 0.5f, from + by});
    }

    GameHarness h;
    WorldFinger finger;
};

TEST_F(Level20Test, OnlyASidewaysSwipeOfTwoAndAHalfCutsTheString) {
    const struct {
        const char* what;
        engine::Vec3 by;
        bool cuts;
    } swipes[] = {
        {"2.5 to the right", {2.5f, 0.4f, 0}, true},
        {"2.5 to the left", {-2.5f, -0.4f, 0}, true},
        {"2.4 to the right", {2.4f, 0, 0}, false},
        {"3 up the string", {0, 3, 0}, false},
    };
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(swipe.what);
        SwipeAcross(swipe.by);
        EXPECT_EQ(lace().rising(), swipe.cuts);
        EXPECT_EQ(controller().canPlay(), !swipe.cuts);
        h.Run("wait 2.5\nexpect LostLife inactive");
        EXPECT_EQ(h.Find("WinLevel").activeInHierarchy(), swipe.cuts);
        h.Run("wait 1\ngoto 20\nwait 0.7");
        ExpectTied();
    }
}

TEST_F(Level20Test, TheRisingBalloonIgnoresTapsAndWinsOnceNineNineUnitsUp) {
    const float base = At("baloonRef").y;
    SwipeAcross({3, 0, 0});
    h.Run("wait 0.5\ntap baloon\nexpect LostLife inactive");
    EXPECT_TRUE(lace().rising());
    // Rising straight up, never past its goal; the win comes with the arrival, not before.
    int frames = 0;
    while (!h.Find("WinLevel").activeInHierarchy() && frames < 300) {
        EXPECT_LT(At("baloon").y, base + 10 - 0.1f + 0.001f);
        h.Run("frames 1");
        ++frames;
    }
    EXPECT_GE(At("baloon").y, base + 10 - 0.1f);
    EXPECT_LE(At("baloon").y, base + 10);
    EXPECT_EQ(At("baloon").x, At("baloonRef").x);
    h.Run("expect sound nextLevelSound\nwait 1\nexpect QuestionNumber text \"21\"");
}

TEST_F(Level20Test, ABalloonRisingWhenTheGroupGoesOffIsTiedAgainAndNeverWinsWithoutANewCut) {
    const struct {
        const char* what;
        const char* takeOff;
    } takeOffs[] = {
        {"the pause pop-up", "tap PauseHomeButton\nwait 0.4\ntap ResumeButton\nwait 0.4"},
        {"the hint pop-up", "tap HintButton\nwait 0.4\ntap HintPopUp/Panel/CloseButton\nwait 0.4"},
        {"the level left and come back to", "goto 21\nwait 0.5\ngoto 20\nwait 0.5"},
    };
    for (const auto& takeOff : takeOffs) {
        SCOPED_TRACE(takeOff.what);
        SwipeAcross({3, 0, 0});
        h.Run("wait 0.6");
        h.Run(takeOff.takeOff);
        ExpectTied();
        EXPECT_TRUE(controller().canPlay());
        h.Run("wait 3\nexpect WinLevel inactive\nexpect QuestionNumber text \"20\"");
        ExpectTied();
    }
    SwipeAcross({3, 0, 0});
    h.Run("wait 2.2\nexpect sound nextLevelSound");
}

TEST_F(Level20Test, TheResetTiesARisingBalloonBackOnItsMarker) {
    SwipeAcross({3, 0, 0});
    h.Run("wait 0.5");
    lace().reset();
    ExpectTied();
    h.Run("wait 3\nexpect WinLevel inactive");
}

TEST_F(Level20Test, ATapOnTheBalloonLosesAndLeavesItTiedAndTheStringCutsRightAfter) {
    h.Run("tap baloon\nexpect sound errorSound\nexpect LostLife active");
    ExpectTied();
    EXPECT_TRUE(controller().canPlay());
    SwipeAcross({-3, 0, 0});
    EXPECT_TRUE(lace().rising());
    // The delayed "play" of the loss falls due mid-rise and must not hand play back then.
    h.Run("wait 0.8\ntap baloon\nexpect LostLife inactive");
    EXPECT_FALSE(controller().canPlay());
    h.Run("wait 1.4\nexpect sound nextLevelSound");
}

TEST_F(Level20Test, WhileThePlayFlagIsOffNeitherTheStringNorTheBalloonReacts) {
    controller().stop();
    SwipeAcross({3, 0, 0});
    h.Run("tap baloon\nwait 2.5\nexpect LostLife inactive\nexpect WinLevel inactive");
    ExpectTied();
}

}  // namespace
