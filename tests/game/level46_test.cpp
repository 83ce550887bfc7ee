// Level 46 on the real game: the swaps, the rise, the taps and the escape. Timings are taken from a
// loss, which stages the level again inside the report: that frame is the reset.
#include "levels/level46/Level46.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level46Test : public testing::Test {
  protected:
    Level46Test() : h("") {
        h.StartGame();
        h.Run("goto 46\nwait 0.7");
    }

    Level46ButterfliesController& swaps() {
        return *h.Find("Level46ButterfliesController").GetComponent<Level46ButterfliesController>();
    }
    Level46ButterflyController& butterfly(int i) {
        return *h.Find("Level46/butterflies" + std::to_string(i)).GetComponent<Level46ButterflyController>();
    }
    engine::Vec3 At(int i) { return butterfly(i).butterfly->transform().position(); }
    engine::Vec3 Marker(int i) { return butterfly(i).butterflyRef->transform().position(); }
    // A wrong tap: the level is lost and staged again in this frame.
    void ResetByLoss() { h.Run("tap butterflies0\nexpect sound errorSound\nexpect LostLife active"); }
    void ExpectOnMarkers() {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(At(i), Marker(i)) << "butterfly " << i;
            EXPECT_FALSE(butterfly(i).moving) << "butterfly " << i;
        }
        EXPECT_EQ(swaps().count, 0);
    }

    GameHarness h;
};

// Each swap is a glide of 0.55 s: checked just after it has landed, 0.6 s after it began.
TEST_F(Level46Test, TheSwapsRunInTheirOrderFromOneSecondOnEveryThreeQuartersOfASecond) {
    ResetByLoss();
    ExpectOnMarkers();
    // Which marker's x each butterfly stands above after each swap: (0, 2), then (1, 0), then (2, 1).
    const struct {
        float wait;
        int count;
        int markerOf[3];
    } steps[] = {
        {0.95f, 0, {0, 1, 2}}, {0.65f, 1, {2, 1, 0}}, {0.75f, 2, {1, 2, 0}},
        {0.75f, 3, {1, 0, 2}}, {0.75f, 4, {2, 0, 1}},
    };
    for (const auto& step : steps) {
        h.Run("wait " + std::to_string(step.wait));
        SCOPED_TRACE(step.count);
        EXPECT_EQ(swaps().count, step.count);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(At(i).x, Marker(step.markerOf[i]).x) << "butterfly " << i;
    }
}

// Half way through a glide the two are well apart in height, one over the row and one under it, so
// the eye can tell them apart where their paths cross; the third keeps to the row.
TEST_F(Level46Test, TheTwoGlidersPassOneOverAndOneUnderTheRow) {
    ResetByLoss();
    h.Run("wait 1.28");  // half way through the first swap, butterflies 0 and 2
    const float row = At(1).y;
    EXPECT_GT(At(0).y - row, 0.8f);
    EXPECT_GT(row - At(2).y, 0.8f);
    EXPECT_NEAR(At(0).x, Marker(1).x, 0.3f);  // both near the middle, crossing
    EXPECT_NEAR(At(2).x, Marker(1).x, 0.3f);
}

// The marked one shows its hearts until the first swap and then fades them out, so only the eye
// that followed it knows it; found, it shows them again.
TEST_F(Level46Test, TheHeartsShowUntilTheFirstSwapFadeOutAndComeBackWhenTheButterflyIsFound) {
    auto alpha = [&] {
        return h.Find("Level46/butterflies1/hearts").GetComponent<engine::SpriteRenderer>()->color.a;
    };
    ResetByLoss();
    h.Run("wait 0.95");
    EXPECT_EQ(alpha(), 1.0f);
    h.Run("wait 0.5");
    EXPECT_EQ(alpha(), 0.0f);
    h.Run("tap butterflies1\nexpect sound nextLevelSound");
    EXPECT_EQ(alpha(), 1.0f);
}

TEST_F(Level46Test, NoButterflyRisesInTheFirstSevenTenthsAndThenAllRiseAtTheirSpeed) {
    ResetByLoss();
    h.Run("wait 0.65");
    ExpectOnMarkers();
    h.Run("wait 0.35");  // 1 s after the reset, just before the first swap
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(butterfly(i).moving);
        EXPECT_NEAR(At(i).y - Marker(i).y, 0.3f * butterfly(i).speed, 0.03f) << "butterfly " << i;
    }
}

TEST_F(Level46Test, TheHeartedButterflyWinsWhereverTheSwapsTookItAndEveryButterflyStops) {
    ResetByLoss();
    h.Run("wait 2.4");  // two swaps: the hearted one is now on the right
    ASSERT_FLOAT_EQ(At(1).x, Marker(2).x);
    h.Run("tap butterflies1\nexpect sound nextLevelSound\nexpect Level46 inactive");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(butterfly(i).moving);
    EXPECT_FALSE(swaps().IsInvoking());
    h.Run("wait 1\nexpect round 46");
}

TEST_F(Level46Test, EveryLossPutsTheButterfliesBackAndLeavesOneSwapScheduleRunning) {
    const struct {
        const char* what;
        const char* script;
    } losses[] = {
        {"the left dotted butterfly", "tap butterflies0"},
        {"the right dotted butterfly, after swaps", "wait 2.4\ntap butterflies2"},
        {"pressed on a dotted one and let go elsewhere",
         "wait 0.8\npress butterflies2\nmoveto butterflies1\nrelease"},
        {"flown away", "wait 24.7\nexpect LostLife inactive\nwait 0.3"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        h.Run(loss.script);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 45");
        ExpectOnMarkers();
        // The loss resets twice (inside the report and after it): still one swap every 0.75 s.
        h.Run("wait 1.05");
        EXPECT_EQ(swaps().count, 1);
        h.Run("wait 1.5");
        EXPECT_EQ(swaps().count, 3);
    }
    h.Run("tap butterflies1\nexpect sound nextLevelSound");
}

TEST_F(Level46Test, AFastButterflyFliesOffAloneAndLosesWithoutATap) {
    ResetByLoss();
    butterfly(2).speed = 100;  // 16 units in 0.16 s, before the first swap can carry it down
    h.Run("wait 0.8\nexpect LostLife inactive\nwait 0.15\nexpect sound errorSound\nexpect LostLife active");
    ExpectOnMarkers();
}

TEST_F(Level46Test, ButterfliesDoNotReactToTapsWhileThePlayFlagIsOff) {
    h.Find("Level46").GetComponent<Level46Controller>()->stop();
    h.Run("tap butterflies0\ntap butterflies1\nexpect LostLife inactive\nexpect round 45");
}

}  // namespace
