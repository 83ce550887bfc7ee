// Level 10 on the real game: drag the burning match onto the alpaca, which lights its lantern, then
// tap the alpaca. Every way to lose puts the match back on its marker at once and the level can be
// won straight after; the pause and hint pop-ups take the scene off and stage it afresh.
#include "levels/level10/Level10.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level10Test : public testing::Test {
  protected:
    Level10Test() : h("") {
        h.StartGame();
        h.Run("goto 10\nwait 0.7");
    }

    Level10Controller& controller() { return *h.Find("Level10").GetComponent<Level10Controller>(); }
    engine::Vec3 At(const std::string& name) { return h.Find(name).transform().position(); }
    // The match on its marker, shown; the lantern dark.
    void ExpectAtStart() {
        EXPECT_TRUE(h.Find("flame").activeInHierarchy());
        EXPECT_FALSE(h.Find("bigFlame").activeSelf());
        EXPECT_EQ(At("flame"), At("flameRef"));
    }
    void Win() {
        h.Run(
            "drag flame to alpaga\nexpect flame inactive\nexpect bigFlame active\ntap alpaga\n"
            "expect sound nextLevelSound\nwait 1\nexpect round 10");
    }

    GameHarness h;
};

TEST_F(Level10Test, TheMatchOnTheAlpacaLightsTheLanternAndOnlyTheTapOnTheAlpacaWins) {
    ExpectAtStart();
    h.Run("drag flame to alpaga\nwait 1");
    EXPECT_FALSE(h.Find("flame").activeSelf());
    EXPECT_TRUE(h.Find("bigFlame").activeSelf());
    h.Run("expect round 9\nexpect LostLife inactive");  // lit, but nothing reported yet
    h.Run("tap alpaga\nexpect sound nextLevelSound\nexpect Level10 inactive\nwait 1\nexpect round 10");
}

TEST_F(Level10Test, EveryLossPutsTheMatchBackAtOnceAndTheLevelIsWonRightAfter) {
    const struct {
        const char* what;
        const char* script;
    } losses[] = {
        {"the match let go beside the alpaca", "dragby flame 3 0"},
        {"the match let go on the bucket", "drag flame to Level10FlameLoseController"},
        {"the alpaca tapped in the dark", "tap alpaga"},
        {"the bucket tapped in the dark", "tap Level10FlameLoseController"},
        {"the bucket tapped with the lantern lit", "drag flame to alpaga\ntap Level10FlameLoseController"},
        {"the bucket pressed and let go far from it",
         "press Level10FlameLoseController\nmoveto flameRef\nrelease"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        h.Run(loss.script);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 9");
        EXPECT_TRUE(controller().canPlay());  // the level was staged again inside the report
        ExpectAtStart();
        h.Run("wait 0.8");  // the delayed "play" changes nothing to see
        ExpectAtStart();
    }
    Win();
}

TEST_F(Level10Test, TwoLossesInQuickSuccessionLeaveTheLevelPlayableThroughBothDelayedPlays) {
    h.Run("tap Level10FlameLoseController\nwait 0.2\ntap alpaga\nexpect sound errorSound");
    EXPECT_TRUE(controller().canPlay());
    h.Run("drag flame to alpaga\nwait 0.6");  // both delayed "play" calls fall due while it is lit
    EXPECT_TRUE(h.Find("bigFlame").activeSelf());
    h.Run("tap alpaga\nexpect sound nextLevelSound");
}

TEST_F(Level10Test, WhileThePlayFlagIsOffNothingInTheSceneReacts) {
    controller().stop();
    h.Run(
        "drag flame to alpaga\ntap alpaga\ntap Level10FlameLoseController\nexpect LostLife inactive\nexpect "
        "round 9");
    ExpectAtStart();
    controller().play();
    Win();
}

TEST_F(Level10Test, ThePauseAndHintPopUpsTakeTheSceneOffAndStageItAfresh) {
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
        h.Run("drag flame to alpaga\nexpect bigFlame active");
        h.Run(std::string(popUp.open) + "\nwait 0.4\nexpect Level10 inactive");
        h.Run(std::string(popUp.close) + "\nwait 0.4\nexpect Level10 active\nexpect PopUpParent inactive");
        ExpectAtStart();
    }
    Win();
}

// The way a player arrives: level 9 won, its printed answers make way for the scene.
TEST(Level10, ReachedByWinningLevelNineItShowsItsSceneWithoutThePrintedAnswersAndIsWon) {
    GameHarness h("");
    h.StartGame();
    h.Run(
        "goto 9\nwait 0.6\ntap SecondAnswer\nwait 1\nexpect QuestionNumber text \"10\"\nexpect Level10 "
        "active");
    for (const engine::GameObject* answer : h.game().m_answers._answerObjects)
        EXPECT_FALSE(answer->activeSelf()) << answer->name();
    h.Run(
        "drag flame to alpaga\ntap alpaga\nexpect sound nextLevelSound\nwait 1\nexpect QuestionNumber text "
        "\"11\"");
}

}  // namespace
