// Level 73 on the real game: five apples and a tomato on a stall. The first tap on a fruit decides
// the level: an apple loses, the tomato wins. Nothing in the scene changes over time.
#include "levels/level73/Level73.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level73Test : public testing::Test {
  protected:
    Level73Test() : h("") {
        h.StartGame();
        h.Run("goto 73\nwait 0.5");
    }

    Level73Controller& controller() { return *h.Find("Level73").GetComponent<Level73Controller>(); }
    void ExpectAllFruitsThere() {
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(h.Find("Level73Lose[" + std::to_string(i) + "]").activeInHierarchy())
                << "apple " << i;
        EXPECT_TRUE(h.Find("Level73Win").activeInHierarchy());
    }

    GameHarness h;
};

TEST_F(Level73Test, EachAppleLosesAndTheLevelIsPlayableAtOnceThenTheTomatoWins) {
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("apple " + std::to_string(i));
        h.Run("tap Level73Lose[" + std::to_string(i) + "]");
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 72");
        EXPECT_TRUE(controller().canPlay());
        ExpectAllFruitsThere();
    }
    // Straight after the last loss, before its delayed "play": the tomato still wins.
    h.Run("tap Level73Win\nexpect sound nextLevelSound\nexpect Level73 inactive\nwait 1\nexpect round 73");
}

TEST_F(Level73Test, AnApplePressedAndLetGoOnTheTomatoStillLoses) {
    h.Run(
        "press Level73Lose[2]\nmoveto Level73Win\nrelease\nexpect sound errorSound\nexpect LostLife active");
}

TEST_F(Level73Test, WhilePlayIsOffNoFruitDecidesAndTheFirstTapAfterDoes) {
    controller().stop();
    h.Run(
        "tap Level73Lose[0]\ntap Level73Win\nexpect LostLife inactive\nexpect WinLevel inactive\nexpect "
        "round 72");
    controller().play();
    h.Run("tap Level73Win\nexpect sound nextLevelSound\nexpect Level73 inactive\nwait 1\nexpect round 73");
}

}  // namespace
