// Level 29 on the real game: four butterflies take off from their flowers 0.7 s after each staging
// and climb at their own speeds; the brown moth (id 2) is the one to tap. A wrong tap, or the first
// butterfly to climb 15 units, loses and puts every butterfly back on its flower.
#include "levels/level29/Level29.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level29Test : public testing::Test {
  protected:
    Level29Test() : h("") {
        h.StartGame();
        h.Run("goto 29");  // staged now: take-off 0.7 s from here
    }

    Level13Controller& controller() { return *h.Find("Level29").GetComponent<Level13Controller>(); }
    Level12ButterflyController& butterfly(int i) {
        return *h.Find("Level29/butterflies" + std::to_string(i)).GetComponent<Level12ButterflyController>();
    }
    float Height(int i) {
        return h.Find("Level29/butterflies" + std::to_string(i)).transform().position().y -
               h.Find("Level29/butterflyRef[" + std::to_string(i) + "]").transform().position().y;
    }
    void ExpectAllOnTheirFlowers(bool moving) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("butterfly " + std::to_string(i));
            EXPECT_EQ(Height(i), 0.0f);
            EXPECT_EQ(butterfly(i).isMoving(), moving);
        }
    }
    void CatchTheMoth() {
        h.Run("wait 1\ntap butterflies2\nexpect sound nextLevelSound\nwait 1\nexpect round 29");
    }

    GameHarness h;
};

TEST_F(Level29Test, TheButterfliesWaitOnTheirFlowersThenClimbEachAtItsOwnSpeed) {
    h.Run("wait 0.6");
    ExpectAllOnTheirFlowers(false);
    h.Run("wait 1.4");
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(butterfly(i).isMoving()) << i;
        EXPECT_NEAR(Height(i), butterfly(i).speed * 1.3f, 0.1f) << i;
    }
    EXPECT_EQ(butterfly(2).id, Level12ButterflyController::kMothId);
}

TEST_F(Level29Test, TheMothWinsBeforeTakeOffAndMidClimb) {
    for (const char* when : {"wait 0.2", "wait 2"}) {
        SCOPED_TRACE(when);
        GameHarness fresh("");
        fresh.StartGame();
        fresh.Run(std::string("goto 29\n") + when + "\ntap butterflies2\nexpect sound nextLevelSound");
        fresh.Run("expect Level29 inactive\nexpect LostLife inactive\nwait 1\nexpect round 29");
    }
}

TEST_F(Level29Test, AWrongTapPutsEveryButterflyBackAtOnceToTakeOffAgain) {
    const char* taps[] = {
        "tap butterflies0", "tap butterflies1", "tap butterflies3",
        "press butterflies0\nmoveto butterflyRef[3]\nrelease",  // let go far from it: still a tap
    };
    for (const char* tap : taps) {
        SCOPED_TRACE(tap);
        h.Run(std::string("wait 1.5\n") + tap +
              "\nexpect sound errorSound\nexpect LostLife active\nexpect round 28");
        EXPECT_TRUE(controller().canPlay());
        ExpectAllOnTheirFlowers(false);
        h.Run("wait 0.75");
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(butterfly(i).isMoving()) << i;
    }
    CatchTheMoth();
}

// The first to get away decides, even while the play flag is off; a butterfly with no speed
// stays on its flower.
TEST_F(Level29Test, TheFirstButterflyToClimbFifteenUnitsLosesWhateverThePlayFlag) {
    butterfly(1).speed = 0;
    h.Run("wait 0.7");
    controller().stop();
    const float escape = Level12ButterflyController::kClimb / butterfly(3).speed;  // the fastest
    h.Run("wait " + std::to_string(escape - 0.2f) + "\nexpect LostLife inactive\nexpect round 28");
    EXPECT_EQ(Height(1), 0.0f);
    EXPECT_LT(Height(2), Level12ButterflyController::kClimb);
    h.Run("wait 0.4\nexpect sound errorSound\nexpect LostLife active\nexpect round 28");
    ExpectAllOnTheirFlowers(false);
    EXPECT_TRUE(controller().canPlay());
}

// A loss calls off the take-off still due from the staging before it: after two quick losses the
// butterflies leave 0.7 s after the second, never sooner.
TEST_F(Level29Test, AfterTwoLossesWithinAFractionOfASecondTheTakeOffCountsFromTheSecond) {
    h.Run("wait 1\ntap butterflies0\nwait 0.4\ntap butterflies3\nexpect sound errorSound");
    h.Run("wait 0.4");  // 0.8 s after the first loss
    ExpectAllOnTheirFlowers(false);
    EXPECT_TRUE(controller().canPlay());
    h.Run("wait 0.35");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(butterfly(i).isMoving()) << i;
    CatchTheMoth();
}

TEST_F(Level29Test, WhileThePlayFlagIsOffTapsDoNothing) {
    h.Run("wait 1");
    controller().stop();
    h.Run("tap butterflies2\ntap butterflies0\nexpect LostLife inactive\nexpect round 28");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(butterfly(i).isMoving()) << i;  // the climb goes on
    controller().play();
    h.Run("tap butterflies2\nexpect sound nextLevelSound");
}

}  // namespace
