// Level 37 on the real game: the timer counts down from 8, one a second; a tap on its plug wins, the
// poster of a button does nothing, 0 loses. The count is checked second by second, and it must
// never run on for a level that is off the screen.
#include "levels/level37/Level37.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level37Test : public testing::Test {
  protected:
    Level37Test() : h("") {
        h.StartGame();
        h.Run("goto 37");
    }

    Level37Controller& controller() { return *h.Find("Level37").GetComponent<Level37Controller>(); }
    Level37NumberController& number() { return *controller().numberController; }
    std::string Shown() { return Get("text").GetComponent<engine::WorldText>()->text; }

    // Names are looked up inside the level's group: several levels have a `text`, a `paint`...
    engine::GameObject& Get(const std::string& name) { return h.Find("Level37/" + name); }

    GameHarness h;
};

TEST_F(Level37Test, TheCountShowsOneLessEverySecondAndLosesAtZeroThenStartsAgainFromEight) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first count" : "the count after the loss");
        // Read half-way through each second, well clear of the moment the count changes (the loss
        // came half a second ago, and the new count with it).
        if (round == 0) h.Run("wait 0.5");
        EXPECT_EQ(Shown(), "8");
        for (int left = 7; left >= 1; --left) {
            h.Run("wait 1\nexpect LostLife inactive");
            EXPECT_EQ(Shown(), std::to_string(left));
        }
        h.Run("wait 1\nexpect sound errorSound\nexpect LostLife active\nexpect round 36");
        EXPECT_TRUE(controller().canPlay());
    }
}

TEST_F(Level37Test, ATapOnThePlugWhileOneIsShownWinsAndTheCountStops) {
    h.Run("wait 7.2");
    ASSERT_EQ(Shown(), "1");
    h.Run("tap Level37ButtonController\nexpect sound nextLevelSound");
    EXPECT_FALSE(number().IsInvoking());
    h.Run("wait 1\nexpect round 37\nwait 3\nexpect LostLife inactive");
}

TEST_F(Level37Test, ThePosterIsNoButton) {
    h.Run("wait 1.2\ntap ButtonPoster\ntap ButtonPoster\nexpect LostLife inactive\nexpect WinLevel inactive");
    EXPECT_EQ(Shown(), "7");
    EXPECT_TRUE(number().IsInvoking());
}

TEST_F(Level37Test, WhilePlayIsOffTheCountHoldsAndThePlugDoesNothing) {
    h.Run("wait 2.2");
    controller().stop();
    h.Run("wait 3\ntap Level37ButtonController\nexpect WinLevel inactive\nexpect LostLife inactive");
    EXPECT_EQ(Shown(), "6");
    controller().play();
    h.Run("wait 1");
    EXPECT_EQ(Shown(), "5");
}

// The count is called off whenever the group goes off, and never reports for a level that is
// no longer on screen; the pop-ups stage the level afresh with a count from 8.
TEST_F(Level37Test, TakingTheLevelOffTheScreenCallsTheCountOff) {
    const struct {
        const char* what;
        const char* leave;
        const char* back;  // empty: the level stays left
    } ways[] = {
        {"the pause pop-up", "tap PauseHomeButton\nwait 0.3", "tap ResumeButton\nwait 0.3"},
        {"the hint pop-up", "tap HintButton\nwait 0.3", "tap HintPopUp/Panel/CloseButton\nwait 0.3"},
        {"another level", "goto 38\nwait 0.3", ""},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        h.Run("wait 3.2");
        h.Run(way.leave);
        h.Run("expect Level37 inactive");
        EXPECT_FALSE(number().IsInvoking());
        h.Run("wait 9\nexpect LostLife inactive");
        if (*way.back == '\0') {
            h.Run("expect round 37");
            break;
        }
        h.Run(way.back);
        EXPECT_EQ(Shown(), "8");
        EXPECT_TRUE(number().IsInvoking());
        h.Run("wait 7.2\nexpect LostLife inactive");
        EXPECT_EQ(Shown(), "1");
        h.Run("tap PauseHomeButton\nwait 0.3\ntap ResumeButton\nwait 0.3");  // a fresh count for the next way
    }
}

}  // namespace
