// The four bomb levels on the real game. The countdown bombs of levels 48, 55 and 59 read 15 down to
// 1 once a second while play is on and lose at 0; a loss restarts the count; a pop-up, a win or
// leaving the level calls the bomb off. Level 65's bomb goes off a second after the player can
// first touch each staging.
// Each level's own task is tested below the shared cases.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/level48/Level48.h"
#include "levels/level55/Level55.h"
#include "levels/level59/Level59.h"
#include "levels/level65/Level65.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

struct BombLevel {
    int number;
    const char* group;  // the level group's object
    const char* bomb;   // the object carrying the bomb's behaviour
    const char* text;   // its number
    const char* armed;  // what the bomb shows at the start
};

constexpr BombLevel kCountdowns[] = {
    {48, "Level48", "Level48BombController", "Level48BombController/numberText", "15"},
    {55, "Level55", "Level55BombController", "Level55BombController/numberText", "15"},
    {59, "Level59", "Level59BombController", "Level59BombController/numberText", "15"},
};
constexpr BombLevel kAllBombs[] = {
    kCountdowns[0],
    kCountdowns[1],
    kCountdowns[2],
    {65, "Level65", "Level65BombController", "Level65BombController/number", "1"},
};

class BombLevelTest : public testing::Test {
  protected:
    BombLevelTest() : h("") { h.StartGame(); }

    void Go(int level) { h.Run("goto " + std::to_string(level) + "\nwait 0.2"); }
    std::string Shown(const BombLevel& level) {
        return h.Find(level.text).GetComponent<engine::WorldText>()->text;
    }
    engine::Behaviour& Bomb(const BombLevel& level) {
        return *h.Find(level.bomb).GetComponent<engine::Behaviour>();
    }
    bool LostLifeShown() { return h.Find("LostLife").activeInHierarchy(); }
    // Runs frames until the bomb shows `text`; false if it does not within `frames`.
    bool RunUntilShown(const BombLevel& level, const std::string& text, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (Shown(level) == text) return true;
            h.Run("frames 1");
        }
        return Shown(level) == text;
    }
    engine::Vec3 At(const std::string& name) { return h.Find(name).transform().position(); }

    GameHarness h;
};

TEST_F(BombLevelTest, TheCountdownReadsFifteenToOneAndLosesAtZeroThenStartsAgainFromFifteen) {
    for (const BombLevel& level : kCountdowns) {
        SCOPED_TRACE(level.group);
        Go(level.number);
        const int round = level.number - 1;
        ASSERT_TRUE(RunUntilShown(level, "14", 60));
        for (int count = 13; count >= 1; --count) {
            h.Run("wait 1");
            ASSERT_EQ(Shown(level), std::to_string(count));
        }
        EXPECT_FALSE(LostLifeShown());
        h.Run("wait 1");
        EXPECT_TRUE(LostLifeShown());
        h.Run("expect sound errorSound\nexpect round " + std::to_string(round));
        EXPECT_EQ(Shown(level), "15");  // staged again inside the report
        // One countdown, not two: a second after the loss it reads 14, a second later 13.
        h.Run("wait 0.5");
        EXPECT_EQ(Shown(level), "15");
        h.Run("wait 0.5");
        EXPECT_EQ(Shown(level), "14");
        h.Run("wait 1");
        EXPECT_EQ(Shown(level), "13");
    }
}

TEST_F(BombLevelTest, WhilePlayIsOffTheCountHoldsAndItGoesOnWhenPlayComesBack) {
    Go(48);
    const BombLevel& level = kCountdowns[0];
    ASSERT_TRUE(RunUntilShown(level, "14", 60));
    auto& controller = *h.Find("Level48").GetComponent<Level48Controller>();
    controller.stop();
    h.Run("wait 20");
    EXPECT_EQ(Shown(level), "14");
    EXPECT_FALSE(LostLifeShown());
    controller.play();
    h.Run("wait 1.02");
    EXPECT_EQ(Shown(level), "13");
}

// A bomb never reports for a level off the screen: a pop-up over it, a win, or the level left.
TEST_F(BombLevelTest, APopUpCallsTheBombOffAndClosingItArmsTheBombAfresh) {
    for (const BombLevel& level : kAllBombs) {
        SCOPED_TRACE(level.group);
        Go(level.number);
        h.Run("tap PauseHomeButton\nwait 0.3");
        EXPECT_FALSE(Bomb(level).IsInvoking());
        h.Run("wait 20\nexpect LostLife inactive\nexpect round " + std::to_string(level.number - 1));
        h.Run("tap ResumeButton\nwait 0.4");
        EXPECT_TRUE(Bomb(level).IsInvoking());
        EXPECT_EQ(Shown(level), level.armed);
        h.Run("goto 70\nwait 0.3");  // left for another level
    }
}

TEST_F(BombLevelTest, AfterAWinOrAfterLeavingTheLevelTheBombHasNothingPending) {
    const struct {
        int level;
        const char* bomb;
        const char* win;
    } wins[] = {
        {48, "Level48BombController",
         "tap toes0\ntap toes1\ntap toes2\ntap toes3\ntap toes4\ntap toes5\ntap toes6\ntap toes7\ntap "
         "toes8\ntap toes9"},
        {55, "Level55BombController", "drag Kennel to dog"},
        {59, "Level59BombController", "tap bubbles4\ntap bubbles5\ntap Level59ClickOnOk"},
        {65, "Level65BombController", "tap button"},
        {65, "Level65BombController", "tap Level65Win"},
    };
    for (const auto& win : wins) {
        SCOPED_TRACE(win.win);
        Go(win.level);
        h.Run(std::string(win.win) + "\nexpect sound nextLevelSound");
        EXPECT_FALSE(h.Find(win.bomb).GetComponent<engine::Behaviour>()->IsInvoking());
        h.Run("wait 20\nexpect LostLife inactive\nexpect round " + std::to_string(win.level));
    }
    for (const BombLevel& level : kAllBombs) {
        SCOPED_TRACE(level.group);
        Go(level.number);
        h.Run("goto 70\nwait 0.2");
        EXPECT_FALSE(Bomb(level).IsInvoking());
    }
}

// Level 48: every toe counts once, since a tapped toe curls away; only the tenth wins.
TEST_F(BombLevelTest, Level48NineToesDoNotWinTheTenthDoesAndALossBringsEveryToeBack) {
    Go(48);
    auto& toes = *h.Find("Level48ToesController").GetComponent<Level48ToesController>();
    for (int i = 0; i < 9; ++i) h.Run("tap toes" + std::to_string(i));
    EXPECT_EQ(toes.count, 9);
    EXPECT_FALSE(h.Find("toes8").activeSelf());
    h.Run("expect WinLevel inactive\nexpect round 47");
    h.Run("wait 15\nexpect sound errorSound");
    EXPECT_EQ(toes.count, 0);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(h.Find("toes" + std::to_string(i)).activeSelf()) << i;
    for (int i = 9; i >= 0; --i) h.Run("tap toes" + std::to_string(i));
    h.Run("expect sound nextLevelSound\nwait 1\nexpect round 48");
}

// Level 55: the lazy dog only leans towards a pulling finger and lies down again when let go; the
// kennel keeps to its row whatever the finger does, and wins in the drag frame that brings its door
// over the dog, with the finger still down.
TEST_F(BombLevelTest, Level55TheDogWillNotWalkAndTheKennelSlidesAlongItsRowToTheDog) {
    Go(55);
    const engine::Vec3 dog = At("dogRef");
    const engine::Vec3 kennel = At("kennelRef");
    EXPECT_EQ(At("dog"), dog);
    EXPECT_EQ(At("Kennel"), kennel);
    h.Run("press dog\nmoveto Kennel");  // pulled hard to the right: it gives a little, no more
    EXPECT_NEAR(At("dog").x, dog.x + Level55DogController::kLean, 0.01f);
    EXPECT_EQ(At("dog").y, dog.y);
    h.Run("release");
    EXPECT_EQ(At("dog"), dog);
    h.Run("expect LostLife inactive\nexpect WinLevel inactive");
    h.Run("dragby Kennel -3 1.5");  // left and up, then let go: it stays there, nothing reported
    EXPECT_NEAR(At("Kennel").x, kennel.x - 3, 0.05f);
    EXPECT_EQ(At("Kennel").y, kennel.y);
    h.Run("expect LostLife inactive\nexpect WinLevel inactive");
    h.Run("dragby Kennel 0 -1.5");  // straight down: it does not move
    EXPECT_NEAR(At("Kennel").x, kennel.x - 3, 0.05f);
    h.Run("wait 15\nexpect sound errorSound");
    EXPECT_EQ(At("Kennel"), kennel);  // back at the far end after the loss
    h.Run("press Kennel\nmoveto dog\nexpect sound nextLevelSound\nexpect WinLevel active");
    EXPECT_LE(At("Kennel").x, At("kennelRefFinal").x);
    h.Run("release\nwait 1\nexpect round 55");
}

// Level 59: the sum of the values tapped, each tap counted, must be exactly 5.5 when OK is tapped.
TEST_F(BombLevelTest, Level59OkWinsOnlyWhenTheTappedValuesSumToFivePointFive) {
    const struct {
        const char* taps;  // bubbles0 to bubbles5 are 0.5, 1, 1.5, 2, 2.5 and 3
        bool wins;
    } cases[] = {
        {"", false},
        {"tap bubbles0\ntap bubbles5", false},  // 3.5
        {"tap bubbles5\ntap bubbles5", false},  // 6: one bubble twice
        {"tap bubbles0\ntap bubbles1\ntap bubbles2\ntap bubbles3\ntap bubbles4\ntap bubbles5",
         false},                                             // 10.5
        {"tap bubbles4\ntap bubbles5", true},                // 2.5 + 3
        {"tap bubbles5\ntap bubbles3\ntap bubbles0", true},  // 3 + 2 + 0.5
        {"tap bubbles2\ntap bubbles2\ntap bubbles4", true},  // a popped bubble tapped again counts again
        {"tap bubbles0\ntap bubbles1\ntap bubbles2\ntap bubbles4", true},  // 0.5 + 1 + 1.5 + 2.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        Go(59);
        h.Run(std::string(c.taps) + "\ntap Level59ClickOnOk");
        if (c.wins) {
            h.Run("expect sound nextLevelSound\nwait 1\nexpect round 59");
        } else {
            h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 58");
            EXPECT_EQ(h.Find("Level59BubblesController").GetComponent<Level59BubblesController>()->count,
                      0.0f);
            for (int i = 0; i < 6; ++i) {
                const std::string bubble = "bubbles" + std::to_string(i);
                EXPECT_TRUE(h.Find(bubble + "/bubbleOn").activeSelf()) << bubble;
                EXPECT_FALSE(h.Find(bubble + "/bubbleOff").activeSelf()) << bubble;
            }
        }
    }
}

// Level 65: each staging shows 1 and waits; the bomb's second starts when the input gate opens
// (after the level's entry, after the lost-life banner), and every staging puts the button somewhere
// new within the corners.
TEST_F(BombLevelTest, Level65TheSecondStartsWhenThePlayerCanTouchAndEachLossDrawsANewPlace) {
    h.Run("goto 65");
    const BombLevel& level = kAllBombs[3];
    const engine::Vec3 low = At("leftCorner");
    const engine::Vec3 high = At("rightCorner");
    auto inputOn = [&] { return h.staging().m_gameController->m_uiController->ButtonsEnabled(); };
    // Frames from the input gate opening to the next staging, the loss's, which puts the button
    // somewhere new.
    auto framesFromInputToLoss = [&] {
        for (int frame = 0; frame < 120 && !inputOn(); ++frame) h.Run("frames 1");
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(Shown(level), "1");
        const engine::Vec3 before = At("button");
        for (int frame = 1; frame <= 120; ++frame) {
            h.Run("frames 1");
            if (At("button") != before) return frame;
        }
        return 0;
    };
    for (int loss = 0; loss < 4; ++loss) {
        SCOPED_TRACE(loss);
        const int frames = framesFromInputToLoss();
        EXPECT_GE(frames, 59);
        EXPECT_LE(frames, 62);
        h.Run("expect sound errorSound\nexpect LostLife active");
        EXPECT_FALSE(inputOn());       // the loss closes the gate for a moment: the new bomb waits
        EXPECT_EQ(Shown(level), "1");  // armed afresh inside the report
        const engine::Vec3 place = At("button");
        EXPECT_TRUE(place.x >= low.x && place.x <= high.x && place.y >= low.y && place.y <= high.y)
            << place.x << ", " << place.y;
    }
    h.Run("wait 1.2\ntap Level65Win\nexpect sound nextLevelSound");
    EXPECT_EQ(Shown(level), "1");
}

}  // namespace
