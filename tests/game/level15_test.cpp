// Level 15 on the real game: five numbered buttons, black or red, lock a box; with buttons 1 and 3
// red (pattern "10100") the open button opens it and the win follows a second later. Any other
// pattern and the reset button lose, and the box comes back closed with every button black.
#include "levels/level15/Level15.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level15Test : public testing::Test {
  protected:
    Level15Test() : h("") {
        h.StartGame();
        h.Run("goto 15\nwait 0.7");
    }

    Level15Controller& controller() { return *h.Find("Level15").GetComponent<Level15Controller>(); }
    Level15ButtonsController& code() { return *controller().buttonsController; }
    // Taps the buttons by their printed numbers, "13" for 1 then 3.
    void Tap(const std::string& numbers) {
        for (char n : numbers) h.Run(std::string("tap buttonsRB") + static_cast<char>(n - 1));
    }
    void ExpectClosedAndBlack() {
        EXPECT_EQ(code().pattern(), "00000");
        EXPECT_TRUE(h.Find("box").activeSelf());
        EXPECT_FALSE(h.Find("boxOpen").activeSelf());
        EXPECT_TRUE(h.Find("buttons").activeSelf());
        for (int i = 0; i < 5; ++i) {
            const std::string button = "buttonsRB" + std::to_string(i);
            EXPECT_TRUE(h.Find(button + "/buttonBlack").activeSelf()) << button;
            EXPECT_FALSE(h.Find(button + "/buttonRed").activeSelf()) << button;
        }
    }
    void OpenAndWin() {
        Tap("13");
        h.Run("tap Level15OpenController\nwait 1.05\nexpect sound nextLevelSound\nwait 1\nexpect round 15");
    }

    GameHarness h;
};

TEST_F(Level15Test, EachTapTurnsOneButtonAndItsCharacterOverAndBack) {
    const struct {
        const char* taps;
        const char* pattern;
    } cases[] = {
        {"", "00000"},  {"1", "10000"},  {"5", "10001"}, {"5", "10000"},
        {"3", "10100"}, {"22", "10100"}, {"4", "10110"}, {"134", "00000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("after tapping \"") + c.taps + "\"");
        Tap(c.taps);
        EXPECT_EQ(code().pattern(), c.pattern);
        for (int i = 0; i < 5; ++i) {
            const bool red = c.pattern[i] == '1';
            EXPECT_EQ(code().buttonsRB[static_cast<std::size_t>(i)]->isRed(), red) << i;
            EXPECT_EQ(h.Find("buttonsRB" + std::to_string(i) + "/buttonRed").activeSelf(), red) << i;
        }
    }
}

TEST_F(Level15Test, OnlyButtonsOneAndThreeRedOpenTheBoxAndEveryOtherPatternLoses) {
    for (const char* wrong : {"", "1", "3", "123", "135", "1345", "24"}) {
        SCOPED_TRACE(std::string("red: \"") + wrong + "\"");
        Tap(wrong);
        h.Run("tap Level15OpenController\nexpect sound errorSound\nexpect LostLife active\nexpect round 14");
        EXPECT_TRUE(controller().canPlay());
        ExpectClosedAndBlack();
    }
    Tap("13");
    h.Run("tap Level15OpenController\nexpect boxOpen active\nexpect box inactive\nexpect buttons inactive");
    h.Run("wait 0.9\nexpect WinLevel inactive\nexpect round 14\nwait 0.15\nexpect sound nextLevelSound");
}

TEST_F(Level15Test, TheResetButtonLosesEveryTimeAndLeavesTheRowBlack) {
    for (const char* red : {"", "13", "12345"}) {
        SCOPED_TRACE(std::string("red: \"") + red + "\"");
        Tap(red);
        h.Run("press Level15ResetController\nexpect Level15ResetController/buttonOn active");
        h.Run("moveto buttonsRB0\nrelease\nexpect sound errorSound\nexpect LostLife active");
        h.Run(
            "expect Level15ResetController/buttonOff active\nexpect Level15ResetController/buttonOn "
            "inactive");
        ExpectClosedAndBlack();
    }
    OpenAndWin();
}

// In the second between the opened box and the win, nothing in the scene answers: not the reset
// button, not the open button, not even once a "play" left by a loss just before falls due.
TEST_F(Level15Test, TheOpenedBoxHoldsTheLevelUntilItsWin) {
    h.Run("tap Level15ResetController\nexpect sound errorSound\nwait 0.1");  // "play" due in 0.6 s
    Tap("13");
    h.Run("tap Level15OpenController\nexpect boxOpen active");
    EXPECT_FALSE(controller().canPlay());
    h.Run("wait 0.7\ntap Level15ResetController\ntap Level15OpenController");
    h.Run("expect sound errorSound\nexpect LostLife inactive\nexpect boxOpen active\nexpect round 14");
    h.Run("wait 0.35\nexpect sound nextLevelSound\nwait 1\nexpect round 15");
}

TEST_F(Level15Test, WhileThePlayFlagIsOffNoButtonAnswers) {
    controller().stop();
    Tap("13");
    h.Run("tap Level15OpenController\ntap Level15ResetController\nexpect LostLife inactive\nexpect round 14");
    h.Run("press Level15OpenController\nexpect Level15OpenController/buttonOff active\nrelease");
    ExpectClosedAndBlack();
    controller().play();
    OpenAndWin();
}

}  // namespace
