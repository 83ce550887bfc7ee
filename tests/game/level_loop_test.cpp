// The level loop as a player meets it: answers, banners, sounds, the snail, the checkpoint and the
// victory, on small catalogues of plain levels.
#include <gtest/gtest.h>

#include <cmath>

#include "catalogue/XmlController.h"
#include "flow/GameController.h"
#include "flow/MoveProgressBar.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

// The near misses show that the match is on the whole string: a change of case, a trailing space
// or "FourthAnswer" in place of "FourAnswer" all give the decoy code -5, which is distinct from
// the real answer -1.
TEST(AnswerCodes, NamesMapToCodesExactlyAndEverythingElseIsADecoy) {
    const std::pair<const char*, int> cases[] = {
        {"MinusOne", -1},     {"AnswerZero", 0}, {"FirstAnswer", 1},  {"SecondAnswer", 2},
        {"ThirdAnswer", 3},   {"FourAnswer", 4}, {"Chicken", -5},     {"minusone", -5},
        {"FourthAnswer", -5}, {"", -5},          {"FirstAnswer ", -5}};
    for (const auto& [name, code] : cases) EXPECT_EQ(GameController::AnswerCodeOf(name), code) << name;
}

TEST(LevelLoop, ARightAnswerPlaysTheSoundShowsTheBannerMovesTheSnailAndShowsTheNextLevel) {
    GameHarness h;
    h.StartGame();
    h.Run(R"(expect QuestionNumber text "1"
expect Question text "Level 1: tap answer 1."
expect LivesText text "999+"
expect LivesText color 1 0 0.933
expect Snail anchored -270 0
expect ProgressForeground fill 0
expect input on
tap FirstAnswer
expect sound nextLevelSound
expect WinLevel active
expect input off
wait 0.5
expect QuestionNumber text "2"
expect Question text "Level 2: tap answer 2."
wait 0.4
expect input on
expect WinLevel inactive
expect round 1)");
    // The track runs from -270 to 270, 540 units, and 95 levels have 94 steps between them, so one
    // win moves the snail about 5.74 units, to about -264.26.
    const float step = 540.0f / 94;  // 95 levels from index 0
    EXPECT_NEAR(h.Find("Snail").GetComponent<engine::RectTransform>()->anchoredPosition().x, -270 + step,
                1e-3);
    // The fill is held to a looser bound than the snail: 2% of one step plus a small rounding
    // margin.
    EXPECT_NEAR(h.Find("ProgressForeground").GetComponent<engine::Image>()->fillAmount, 1.0f / 94,
                0.02f / 94 + 1e-4);
}

// Level 1 is won by answer 1, so all three taps here are wrong. The later two come once input is
// back on, and repeated losses still leave the lives text and the round as they were.
TEST(LevelLoop, AWrongAnswerPlaysTheErrorShowsTheLostLifeBannerAndKeepsTheLevel) {
    GameHarness h;
    h.StartGame();
    h.Run(R"(tap ThirdAnswer
expect sound errorSound
expect LostLife active
expect input off
expect round 0
wait 0.5
expect input on
expect QuestionNumber text "1"
expect LivesText text "999+"
expect Snail anchored -270 0
tap SecondAnswer
tap FourAnswer
wait 1
expect LostLife inactive
expect LivesText text "999+"
expect round 0)");
}

// Levels 40 and 41 are the two sides of the colour change, and the border has to change together
// with the number.
TEST(LevelLoop, LevelNumbersAreRedUpToFortyGreenAfterAndFiftyFiveReadsFivePointFive) {
    GameHarness h;
    h.StartGame();
    h.Run(R"(goto 40
expect QuestionNumber text "40"
expect QuestionNumber color 0.87 0 0.01 1
expect NumberBorder color 0.87 0 0.01 1
goto 41
expect QuestionNumber color 0.16 0.41 0.18 1
expect NumberBorder color 0.16 0.41 0.18 1
goto 55
expect QuestionNumber text "5.5"
expect QuestionNumber color 0.16 0.41 0.18 1)");
}

// Index 29 is level 30, so the test wins level 29 to get there. The second game starts at that
// index with the snail and the bar at zero: progress is measured from the level where the game
// began, not from level 1.
TEST(Checkpoint, ReachingIndex29StoresItOnceWithItsBannerAndTheNextGameStartsThere) {
    GameHarness h;
    h.StartGame();
    h.Run(R"(goto 29
tap FirstAnswer
wait 0.4
expect round 29
expect pref vok_checkpoint 1
expect CheckPoint active
wait 2
expect CheckPoint inactive)");
    // A later game starts at the checkpoint without its banner, and reaching 29 again shows none.
    h.Run(R"(tap PauseHomeButton
wait 0.3
tap PausePopUp/Panel/HomeButton
wait 1
tap PlayButton
wait 0.6
expect round 29
expect QuestionNumber text "30"
expect Snail anchored -270 0
expect ProgressForeground fill 0
expect CheckPoint inactive
goto 29
goto 30
expect CheckPoint inactive)");
}

TEST(Checkpoint, AStoredCheckpointInACatalogueTooShortForItStartsAtTheFirstLevel) {
    GameHarness h("short10");
    // Set before the game starts, so that the start finds a checkpoint at index 29 in a catalogue
    // of ten levels.
    h.Run("pref vok_checkpoint 1");
    h.StartGame();
    h.Run(R"(expect round 0
expect QuestionNumber text "1")");
}

// The banner is the sound's sign on screen, on the last level too; the victory screen comes over it.
TEST(Victory, TheLastRightAnswerShowsItsBannerAndOpensTheVictoryScreenWithNoProgressStep) {
    GameHarness h;
    h.StartGame();
    h.Run(R"(goto 95
expect Snail anchored -270 0
tap ThirdAnswer
expect sound nextLevelSound
expect WinLevel active
frames 11
expect VictoryMenu inactive
frames 2
expect VictoryMenu active
expect Snail anchored -270 0
wait 0.6
expect input on
tap VictoryMenu/HomeButton
wait 1
expect MainMenu active
expect GameMenu inactive)");
}

TEST(Victory, AGameStartedOnTheLastRecordHasNoStepToMakeAndStillEnds) {
    GameHarness h("single");
    h.StartGame();
    auto& bar = *h.Find("ProgressBar").GetComponent<MoveProgressBar>();
    // With one record there are zero steps, and dividing the track by that would give infinity,
    // which would then reach the snail's position.
    EXPECT_TRUE(std::isfinite(bar.snailMovementPerLevel()));
    EXPECT_EQ(bar.fillRate(), 0);
    h.Run(R"(tap SecondAnswer
wait 0.1
expect Snail anchored -270 0
wait 0.4
expect VictoryMenu active)");
}

TEST(ProgressBar, EveryWonLevelMovesTheSnailOneExactStepAndTheLastStepEndsAtTheRightEnd) {
    GameHarness h("short10");
    h.StartGame();
    // Ten levels have nine steps of 60 units, so the ninth win, which brings up level 10, ends
    // exactly at 270.
    const float step = 540.0f / 9;
    auto& snail = *h.Find("Snail").GetComponent<engine::RectTransform>();
    auto& fill = *h.Find("ProgressForeground").GetComponent<engine::Image>();
    for (int level = 1; level <= 9; ++level) {
        // The right answers of this catalogue repeat every four levels: levels 1, 5 and 9 take
        // kNames[0], level 4 takes kNames[3].
        h.Run("tap " + std::string(AnswerButtons::kNames[static_cast<std::size_t>((level - 1) % 4)]) +
              "\nwait 0.8");
        EXPECT_NEAR(snail.anchoredPosition().x, -270 + step * static_cast<float>(level), 1e-3)
            << "after level " << level;
        EXPECT_LE(fill.fillAmount, 1.0f);
    }
    EXPECT_NEAR(snail.anchoredPosition().x, 270, 1e-3);
    EXPECT_GT(fill.fillAmount, 0.99f);
}

TEST(LevelLoop, ASecondReportWhileARightAnswerPlaysOutDoesNotSkipALevel) {
    GameHarness h;
    h.StartGame();
    h.Run("goto 85");
    GameController& game = h.game();
    // Level 85 is round 84 and -1 is its right answer. Both reports arrive with no frame between
    // them, so counting each one would end on round 86 instead of 85.
    game.CheckAnswer(-1);
    game.CheckAnswer(-1);  // a second back press before the next level is on screen
    h.Run("wait 1\nexpect round 85\nexpect QuestionNumber text \"86\"");
}

TEST(LevelLoop, TheHintShowsTheSolutionOfTheLevelOnScreen) {
    GameHarness h;
    h.StartGame();
    h.Run(R"(goto 7
tap HintButton
wait 0.3
expect HintPopUp active
expect SolutionText text "Answer 3 wins level 7."
tap HintPopUp/Panel/CloseButton
wait 0.3
expect PopUpParent inactive
expect input on)");
}

// Wins level 84 by tap and level 85 by the back key, so level 86 is reached through normal play,
// not by a jump.
TEST(LevelLoop, AfterATrickLevelThePrintedAnswersOfTheNextComeBackFullSize) {
    GameHarness h;
    h.StartGame();
    // Level 85 is won by the back key: its answer area makes way (shrinking) for a trick.
    h.Run(
        "goto 84\ntap FourAnswer\nwait 1.2\nkey back\nwait 1.2\nexpect QuestionNumber text \"86\"\n"
        "expect FirstAnswer active");
    // The container and the button are checked separately, since a shrunken scale left on either
    // would make the printed answer small.
    EXPECT_FLOAT_EQ(h.Find("AnswerContainer").transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(h.Find("FirstAnswer").transform().localScale.x, 1);
}
