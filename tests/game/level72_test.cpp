// Level 72 on the real game: 2 s after each staging the ball starts to shrink, its scale stepping
// at 0.75 a second towards the size of the `shrinkTowards` marker; only when it gets there does its
// collider go on. Until then a tap on the ball falls through to the court behind it and loses.
#include "levels/level72/Level72.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider2D.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level72Test : public testing::Test {
  protected:
    // `goto` stages the level at once: the shrink counts from here.
    Level72Test() : h("") {
        h.StartGame();
        h.Run("goto 72");
    }

    Level72Controller& controller() { return *h.Find("Level72").GetComponent<Level72Controller>(); }
    engine::Vec3 Scale(const std::string& name) { return h.Find(name).transform().localScale; }
    bool Touchable() { return h.Find("circle1").GetComponent<engine::BoxCollider2D>()->enabled(); }
    // How long the shrink takes: the straight way between the two scales at 0.75 a second.
    float ShrinkSeconds() { return engine::Length(Scale("initSize") - Scale("shrinkTowards")) / 0.75f; }
    // The ball at its start size, not taking taps.
    void ExpectAtStart() {
        EXPECT_EQ(Scale("circle1"), Scale("initSize"));
        EXPECT_FALSE(Touchable());
    }
    void WaitForTheShrink() { h.Run("wait " + std::to_string(2 + ShrinkSeconds() + 0.1f)); }

    GameHarness h;
};

TEST_F(Level72Test, TheBallKeepsItsSizeForTwoSecondsThenShrinksInAStraightLineAtItsRate) {
    ExpectAtStart();
    h.Run("wait 1.95");
    ExpectAtStart();
    // Once started, the ball has come 0.75 scale units a second along the line to its end size.
    const engine::Vec3 from = Scale("initSize"), to = Scale("shrinkTowards");
    const engine::Vec3 way = (to - from) * (1 / engine::Length(to - from));
    h.Run("wait 0.55");  // 2.5 s: about halfway
    const engine::Vec3 now = Scale("circle1");
    const float gone = engine::Length(now - from);
    EXPECT_NEAR(gone, 0.75f * 0.5f, 0.75f * 2 / 60.0f);  // within two frames of the start
    EXPECT_LT(engine::Length(now - (from + way * gone)), 1e-5f) << "off the straight line";
    EXPECT_FALSE(Touchable());
}

TEST_F(Level72Test, TheColliderComesOnOnlyWhenTheShrinkHasEnded) {
    const float end = 2 + ShrinkSeconds();
    ASSERT_GT(ShrinkSeconds(), 0.5f);  // long enough to see
    h.Run("wait " + std::to_string(end - 0.1f));
    EXPECT_NE(Scale("circle1"), Scale("shrinkTowards"));
    EXPECT_FALSE(Touchable());
    h.Run("wait 0.2");
    EXPECT_EQ(Scale("circle1"), Scale("shrinkTowards"));
    EXPECT_TRUE(Touchable());
    EXPECT_FALSE(h.Find("Level72CirclesController").GetComponent<Level72CirclesController>()->shrinking);
    h.Run("wait 2");  // it stays there
    EXPECT_EQ(Scale("circle1"), Scale("shrinkTowards"));
    h.Run("tap circle1\nexpect sound nextLevelSound\nexpect Level72 inactive\nwait 1\nexpect round 72");
}

TEST_F(Level72Test, EveryLossPutsTheBallBackToItsStartSizeUntouchableAndTheShrinkComesAgain) {
    const struct {
        const char* what;
        const char* script;
    } losses[] = {
        {"the big ball tapped at once", "tap circle1"},
        {"the ball tapped while it shrinks", "wait 2.6\ntap circle1"},
        {"the court tapped while it shrinks", "wait 2.6\ntap Level72ControllerLose"},
        {"the court tapped once the ball fits", "wait 3.5\ntapat -500 -200"},
        {"the ball pressed before the end and let go after it", "wait 2.6\npress circle1\nwait 1\nrelease"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        h.Run(loss.script);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 71");
        EXPECT_TRUE(controller().canPlay());  // staged again inside the report
        ExpectAtStart();
        h.Run("wait 1.9");  // the shrink counts from the loss, not from the first staging
        ExpectAtStart();
        WaitForTheShrink();
        EXPECT_TRUE(Touchable());
        h.Run("goto 72");
    }
    WaitForTheShrink();
    h.Run("tap circle1\nexpect sound nextLevelSound");
}

TEST_F(Level72Test, APopUpOverAShrinkingBallStagesItAfreshAtItsStartSize) {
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
        h.Run("wait 2.5");
        h.Run(std::string(popUp.open) + "\nwait 3\nexpect Level72 inactive");
        h.Run(std::string(popUp.close) + "\nexpect Level72 active");
        ExpectAtStart();
        h.Run("wait 1.9");
        ExpectAtStart();
        h.Run("goto 72");
    }
}

TEST_F(Level72Test, WhilePlayIsOffTheFinishedBallAndTheCourtDoNothing) {
    WaitForTheShrink();
    controller().stop();
    h.Run(
        "tap circle1\ntap Level72ControllerLose\nexpect LostLife inactive\nexpect WinLevel inactive\nexpect "
        "round 71");
    controller().play();
    h.Run("tap circle1\nexpect sound nextLevelSound");
}

}  // namespace
