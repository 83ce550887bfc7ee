// Level 5 on the real game: four compasses under a sun setting on the right; only the one whose red
// tip points down (id 2) works. A tap counts on the compass pressed, wherever the finger is lifted.
#include "levels/level5/Level5.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level5Test : public testing::Test {
  protected:
    Level5Test() : h("") {
        h.StartGame();
        h.Run("goto 5\nwait 0.7");
    }

    Level30Controller& controller() { return *h.Find("Level5").GetComponent<Level30Controller>(); }
    static std::string Compass(int i) { return "Level30CompassController[" + std::to_string(i) + "]"; }

    GameHarness h;
};

TEST_F(Level5Test, OnlyTheCompassPointingDownWinsAndEveryOtherLosesWithTheLevelStillWinnable) {
    const struct {
        int compass;
        const char* tip;  // in its sprite's name
    } wrong[] = {{0, "up"}, {1, "right"}, {3, "left"}};
    for (const auto& compass : wrong) {
        SCOPED_TRACE(compass.tip);
        engine::GameObject& object = h.Find(Compass(compass.compass));
        EXPECT_NE(object.GetComponent<engine::SpriteRenderer>()->sprite->path.find(compass.tip),
                  std::string::npos);
        EXPECT_NE(object.GetComponent<Level30CompassController>()->id, Level30CompassController::kWorking);
        h.Run("tap " + Compass(compass.compass) +
              "\nexpect sound errorSound\nexpect LostLife active\nexpect round 4");
        EXPECT_TRUE(controller().canPlay());
        h.Run("wait 0.8");
    }
    engine::GameObject& working = h.Find(Compass(2));
    EXPECT_NE(working.GetComponent<engine::SpriteRenderer>()->sprite->path.find("down"), std::string::npos);
    h.Run("tap " + Compass(2) +
          "\nexpect sound nextLevelSound\nexpect Level5 inactive\nwait 1\nexpect round 5");
}

TEST_F(Level5Test, ATapIsThePressedCompassesWhereverTheFingerIsLifted) {
    h.Run("press " + Compass(2) + "\nmoveto " + Compass(0) + "\nrelease\nexpect sound nextLevelSound");
}

TEST_F(Level5Test, TwoLossesWithinTheDelayLeaveTheLevelPlayableAndAWonLevelHoldsUntilPlayedAgain) {
    h.Run("tap " + Compass(0) + "\nwait 0.2\ntap " + Compass(3) + "\nexpect sound errorSound");
    EXPECT_TRUE(controller().canPlay());
    h.Run("wait 0.3");  // the first delayed "play" falls due; the second is still pending
    h.Run("tap " + Compass(2) + "\nexpect sound nextLevelSound");
    EXPECT_FALSE(controller().canPlay());
    h.Run("wait 1");  // the second delayed "play" falls due on the group taken off: skipped
    EXPECT_FALSE(controller().canPlay());
    h.Run("goto 5\nwait 0.5");
    EXPECT_TRUE(controller().canPlay());
}

TEST_F(Level5Test, WhileThePlayFlagIsOffNoCompassReacts) {
    controller().stop();
    for (int i = 0; i < 4; ++i) h.Run("tap " + Compass(i));
    h.Run("expect LostLife inactive\nexpect WinLevel inactive\nexpect round 4");
}

}  // namespace
