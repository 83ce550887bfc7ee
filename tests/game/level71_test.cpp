// Level 71 on the real game: the red button loses whenever it is pressed; "NOT YET!" joins it after
// 2 s, and after 4 s a green button with "NOW!" takes its place and wins. Every staging of the
// level, after a loss or a pop-up, starts the swap over from the red button.
#include "levels/level71/Level71.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

// What is shown: the red button, "NOT YET!", the green button, "NOW!".
struct Shown {
    bool buttonDie, textDie, buttonGreen, textWin;
};
constexpr Shown kRedAlone{true, false, false, false};
constexpr Shown kNotYet{true, true, false, false};
constexpr Shown kGreen{false, false, true, true};

class Level71Test : public testing::Test {
  protected:
    // `goto` stages the level at once: the swap counts from here.
    Level71Test() : h("") {
        h.StartGame();
        h.Run("goto 71");
    }

    Level71Controller& controller() { return *h.Find("Level71").GetComponent<Level71Controller>(); }
    void ExpectShown(const Shown& want) {
        EXPECT_EQ(h.Find("buttonDie").activeInHierarchy(), want.buttonDie);
        EXPECT_EQ(h.Find("textDie").activeInHierarchy(), want.textDie);
        EXPECT_EQ(h.Find("buttonGreen").activeInHierarchy(), want.buttonGreen);
        EXPECT_EQ(h.Find("textWin").activeInHierarchy(), want.textWin);
    }
    // Waits until `seconds` after the last staging, given how long ago that was.
    void ExpectOnSchedule(float since) {
        const struct {
            float at;
            Shown shown;
        } schedule[] = {{1, kRedAlone},  {1.9f, kRedAlone}, {2.1f, kNotYet}, {3, kNotYet},
                        {3.9f, kNotYet}, {4.1f, kGreen},    {5, kGreen},     {9, kGreen}};
        for (const auto& step : schedule) {
            SCOPED_TRACE(testing::Message() << step.at << " s after the staging");
            h.Run("wait " + std::to_string(step.at - since));
            since = step.at;
            ExpectShown(step.shown);
        }
    }

    GameHarness h;
};

TEST_F(Level71Test, TheRedButtonAloneThenNotYetFromTwoSecondsThenTheGreenButtonFromFour) {
    ExpectShown(kRedAlone);
    ExpectOnSchedule(0);
    h.Run("expect LostLife inactive\nexpect round 70");
    h.Run("tap buttonGreen\nexpect sound nextLevelSound\nexpect Level71 inactive\nwait 1\nexpect round 71");
}

TEST_F(Level71Test, TheSwapRunsOnItsScheduleEvenWhilePlayIsOffAndTheButtonsThenDoNothing) {
    controller().stop();
    ExpectOnSchedule(0);
    h.Run("tap buttonGreen\nexpect LostLife inactive\nexpect WinLevel inactive\nexpect round 70");
    controller().play();
    h.Run("tap buttonGreen\nexpect sound nextLevelSound");
}

TEST_F(Level71Test, EveryPressOfTheRedButtonLosesAndTheSwapStartsOverFromTheLoss) {
    const struct {
        const char* what;
        const char* script;
    } losses[] = {
        {"pressed at once", "tap buttonDie"},
        {"pressed beside NOT YET!", "wait 3\nexpect textDie active\ntap buttonDie"},
        {"pressed just before the swap", "wait 3.8\ntap buttonDie"},
        {"pressed and let go far from it",
         "wait 1\npress buttonDie\nmoveto Level71ButtonsController\nrelease"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        h.Run(loss.script);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 70");
        EXPECT_TRUE(controller().canPlay());  // staged again inside the report
        ExpectShown(kRedAlone);
        // The schedule of the staging before would have swapped by now: it was called off.
        ExpectOnSchedule(0);
        h.Run("goto 71");
    }
}

TEST_F(Level71Test, TwoLossesInQuickSuccessionLeaveTheGreenButtonToWinOnTheNewSchedule) {
    h.Run("tap buttonDie\nwait 0.3\ntap buttonDie\nexpect sound errorSound");
    EXPECT_TRUE(controller().canPlay());
    ExpectOnSchedule(0);
    h.Run("tap buttonGreen\nexpect sound nextLevelSound\nwait 1\nexpect round 71");
}

TEST_F(Level71Test, ThePauseAndHintPopUpsTakeTheSceneOffAndTheSwapStartsOverWhenTheyClose) {
    const struct {
        const char* popUp;
        const char* open;
        const char* close;
    } popUps[] = {
        {"PausePopUp", "tap PauseHomeButton", "tap ResumeButton"},
        {"HintPopUp", "tap HintButton", "tap HintPopUp/Panel/CloseButton"},
    };
    for (const auto& popUp : popUps) {
        SCOPED_TRACE(popUp.popUp);
        h.Run("wait 4.5\nexpect buttonGreen active");
        h.Run(std::string(popUp.open) + "\nwait 0.4\nexpect Level71 inactive");
        // Time passes under the pop-up; a schedule left running would swap the buttons unseen.
        h.Run("wait 5");
        h.Run(std::string(popUp.close));
        h.Run("expect Level71 active");
        ExpectShown(kRedAlone);
        ExpectOnSchedule(0);
        h.Run("goto 71");
    }
}

}  // namespace
