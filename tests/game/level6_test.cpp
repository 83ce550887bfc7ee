// Level 6 on the real game: the book's right-hand page turned by a swipe to the left. Only the
// pointer's x from the press counts: 2.5 to the left wins, 0.1 to the right loses first.
#include "levels/level6/Level6.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/GameHarness.h"
#include "tests/support/WorldFinger.h"

using testing_support::GameHarness;
using testing_support::WorldFinger;

namespace {

enum class Outcome { None, Won, Lost };

class Level6Test : public testing::Test {
  protected:
    Level6Test() : h(""), finger(h) {
        h.StartGame();
        h.Run("goto 6\nwait 0.7");
        press = h.Find("Level17ScrollController").transform().position();
    }

    Level17Controller& controller() { return *h.Find("Level6").GetComponent<Level17Controller>(); }
    Outcome Seen() {
        if (h.Find("WinLevel").activeInHierarchy()) return Outcome::Won;
        if (h.Find("LostLife").activeInHierarchy()) return Outcome::Lost;
        return Outcome::None;
    }
    // A swipe from the middle of the page through these offsets in x (y wanders on the way).
    Outcome SwipeThrough(const std::vector<float>& xs) {
        std::vector<engine::Vec3> points;
        float y = 0;
        for (float x : xs) points.push_back(press + engine::Vec3{x, y -= 0.3f, 0});
        finger.Swipe(press, points);
        return Seen();
    }

    GameHarness h;
    WorldFinger finger;
    engine::Vec3 press;
};

TEST_F(Level6Test, OnlyTheDistanceFromThePressInXDecides) {
    const struct {
        const char* what;
        std::vector<float> xs;
        Outcome outcome;
    } swipes[] = {
        {"2.5 to the left", {-1, -2, -2.5f}, Outcome::Won},
        {"2.4 to the left", {-1, -2, -2.4f}, Outcome::None},
        {"just over 0.1 to the right", {0.05f, 0.12f}, Outcome::Lost},
        {"just over 0.1 to the right first, then far left", {0.12f, -1, -3}, Outcome::Lost},
        {"2 to the left and back to 0.05 right of the press", {-1, -2, -1, 0.05f}, Outcome::None},
        {"straight down the page", {0, 0, 0}, Outcome::None},
    };
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(swipe.what);
        EXPECT_EQ(SwipeThrough(swipe.xs), swipe.outcome);
        h.Run("wait 1.2\ngoto 6\nwait 0.7");  // the banner gone, the level staged afresh
    }
}

TEST_F(Level6Test, AfterALossTheNextPressStartsANewJudgement) {
    EXPECT_EQ(SwipeThrough({0.2f}), Outcome::Lost);
    EXPECT_TRUE(controller().canPlay());
    // Pressed further left this time: only its own distance counts.
    press = press + engine::Vec3{-1.5f, 0, 0};
    EXPECT_EQ(SwipeThrough({-1, -2.5f}), Outcome::Won);
}

TEST_F(Level6Test, WhileThePlayFlagIsOffASwipeDecidesNothingAndTheNextPressJudgesAfresh) {
    controller().stop();
    EXPECT_EQ(SwipeThrough({-3}), Outcome::None);
    EXPECT_EQ(SwipeThrough({0.5f}), Outcome::None);
    controller().play();
    // A swipe begun while play was off is not judged when play comes back mid-swipe.
    controller().stop();
    finger.Press(press);
    controller().play();
    finger.MoveTo(press);
    finger.MoveTo(press + engine::Vec3{-3, 0, 0});
    finger.Release(press + engine::Vec3{-3, 0, 0});
    EXPECT_EQ(Seen(), Outcome::None);
    EXPECT_EQ(SwipeThrough({-3}), Outcome::Won);
}

}  // namespace
