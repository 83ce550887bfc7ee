// Level staging's machine: the piece pool, the reset after a wrong answer, the stored furthest
// level, the per-step checks of the watched levels and the pause handler.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "staging/DragUi.h"
#include "staging/LevelsController.h"
#include "staging/StagingVocabulary.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

TEST(PiecePool, AGameCreatesFiveRestingPiecesAndLeavingItDestroysThemAndForgetsThem) {
    GameHarness h;
    h.StartGame();
    LevelsController& staging = h.staging();
    for (std::size_t i = 0; i < LevelsController::kPieces; ++i) {
        ASSERT_NE(staging._prefabs[i], nullptr);
        EXPECT_EQ(staging._prefabs[i]->name(), "Piece (Clone)");
        EXPECT_FALSE(staging._prefabs[i]->activeSelf());
        EXPECT_FALSE(staging._prefabCollider[i]->enabled());
        EXPECT_FALSE(staging._prefabDragScrip[i]->enabled());
        ASSERT_NE(staging._prefabImages[i], nullptr);
        ASSERT_NE(staging._prefabAnimators[i], nullptr);
    }
    // The new name marks this pool's first piece: if the next game reused it, the last check would
    // still read MinusOne.
    staging._prefabs[0]->SetName("MinusOne");
    // Counting objects tells destroyed pieces from merely forgotten ones, since the slots would be
    // null in both cases. The count must drop by exactly kPieces.
    const std::size_t objects = h.scene().objectCount();
    h.Run("tap PauseHomeButton\nwait 0.3\ntap PausePopUp/Panel/HomeButton\nframes 1");
    for (std::size_t i = 0; i < LevelsController::kPieces; ++i) {
        EXPECT_EQ(staging._prefabs[i], nullptr);
        EXPECT_EQ(staging._prefabCollider[i], nullptr);
    }
    EXPECT_EQ(h.scene().objectCount(), objects - LevelsController::kPieces);
    staging.ResetPrefabs();  // safe on a forgotten pool
    h.Run("wait 1\ntap PlayButton\nwait 0.6");
    EXPECT_EQ(staging._prefabs[0]->name(), "Piece (Clone)");  // a fresh pool
}

TEST(PiecePool, TheRestAfterAWrongAnswerRestoresNamesListenersColoursAndRotations) {
    GameHarness h;
    h.StartGame();
    GameController& game = h.game();
    LevelsController& staging = h.staging();
    // What a level's set-up may have done to the answers:
    game.m_answers._answerObjects[0]->SetName("Chicken");
    game.m_answers._answerObjects[1]->SetName("AnswerZero");
    // The damage is spread over the answers, but the loop below checks every property on all four.
    // Button 0 has to gain a listener, while buttons 1 to 3 still have theirs and must not end up
    // with two.
    game.m_answers._answerButton[0]->RemoveAllListeners();
    game.m_answers._answerImage[2]->color = {1, 0, 0, 1};
    game.m_answers._answerTransform[3]->transform().localEulerAngles = {0, 0, 180};
    staging.m_questionText->transform().localEulerAngles = {180, 0, 0};
    staging.c = false;
    staging.ResetPrefabs();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(game.m_answers._answerObjects[i]->name(), AnswerButtons::kNames[i]);
        EXPECT_EQ(game.m_answers._answerButton[i]->listenerCount(), 1u);
        EXPECT_EQ(game.m_answers._answerImage[i]->color, engine::Color::White());
        EXPECT_EQ(game.m_answers._answerTransform[i]->transform().localEulerAngles, (engine::Vec3{0, 0, 0}));
    }
    EXPECT_EQ(staging.m_questionText->transform().localEulerAngles, (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(staging.c);
    h.Run("tap FirstAnswer\nexpect sound nextLevelSound");  // the standard listener reports answer 1
}

// Going from level 1 to 10 raises the stored value; going back to 3 must leave it at 10.
TEST(Staging, TheFurthestLevelIsStoredAndNeverLowered) {
    GameHarness h;
    h.StartGame();
    h.Run(
        "expect pref vok_reach_level 1\ngoto 10\nexpect pref vok_reach_level 10\ngoto 3\nexpect pref "
        "vok_reach_level 10");
}

TEST(Staging, LevelFortyFourShowsAQuestionMarkForItsNumberOnEveryStep) {
    GameHarness h;
    h.StartGame();
    h.Run("goto 44\nframes 2\nexpect QuestionNumber text \"?\"");
    // Overwriting the text by hand shows that the question mark is written again on later steps,
    // not just once at staging. Level 45 then has to show its own number again.
    h.game().m_questionNumber->text = "44";
    h.Run("frames 2\nexpect QuestionNumber text \"?\"\ngoto 45\nframes 2\nexpect QuestionNumber text \"45\"");
}

// Levels count from 1 and rounds from 0, so level 63 is round 62 and a win on level 64 leads to
// round 64. The sound is expected before the resume, because the win is reported by the pause
// itself.
TEST(Staging, SendingTheGameToTheBackgroundWinsLevelSixtyFourAndNothingElse) {
    GameHarness h;
    h.StartGame();
    h.Run(R"(goto 63
pause
resume
expect pref vok_64 0
expect round 62
goto 64
frames 3
expect round 63
pause
expect sound nextLevelSound
expect pref vok_64 0
resume
wait 1
expect round 64)");
}

// The second press comes before the next level is staged. The round must still end at 85, which is
// level 86, one step on from level 85 (round 84).
TEST(Staging, TheBackKeyWinsLevelEightyFiveOnceAndDoesNothingElsewhere) {
    GameHarness h;
    h.StartGame();
    h.Run(R"(goto 84
key back
wait 1
expect round 83
expect sound none
goto 85
key back
expect sound nextLevelSound
key back
wait 1
expect round 85)");
}

TEST(Staging, APieceIsInsideAnotherByItsColliderBoundsWhichADisabledColliderEmpties) {
    GameHarness h;
    h.StartGame();
    LevelsController& staging = h.staging();
    engine::GameObject& piece = *staging._prefabs[0];
    engine::GameObject& target = *staging._prefabs[3];
    piece.SetParent(staging._answerContainer);
    target.SetParent(staging._answerContainer);
    piece.SetActive(true);
    target.SetActive(true);
    // Only the target's collider is switched on. Piece 0 keeps the disabled one it rests with and
    // still counts as inside, so the test depends on the second piece's bounds.
    staging._prefabCollider[3]->SetEnabled(true);
    staging._prefabTransforms[3]->sizeDelta = {130, 130};
    EXPECT_TRUE(staging.PieceInsideCollider(0, 3));  // both at the container's centre
    staging._prefabCollider[3]->SetEnabled(false);
    EXPECT_FALSE(staging.PieceInsideCollider(0, 3));  // a disabled collider has empty bounds
    EXPECT_FALSE(staging.PieceInsideCollider(0, 7));  // no such piece
}

TEST(Staging, ALevelNumberThatIsNotAnIntegerStagesNothingAndCrashesNothing) {
    GameHarness h;
    h.StartGame();
    GameController& game = h.game();
    // The text starts with a digit, so a lenient parse such as atoi would read 4 and act for the
    // wrong level. The entry is changed after level 1 was staged, hence the direct calls that
    // follow.
    game._allLevels[0].levelNumber = "4a";
    game.SetLevelNumber();
    h.staging().CheckInLevel();
    h.staging().CheckOutLevel();
    h.Run(
        "frames 3\nexpect QuestionNumber text \"4a\"\nexpect QuestionNumber color 0.87 0 0.01\ntap "
        "FirstAnswer\nexpect sound nextLevelSound");
}

// Level 12 is round 11, so round 0 at the end shows that the restart dropped the running game.
// Both menus are inactive on the first frame, and the main menu is up after the wait.
TEST(Staging, RestartingTheApplicationBuildsTheSceneAfreshAndEndsTheGame) {
    GameHarness h;
    h.StartGame();
    h.Run("goto 12");
    h.staging().RestartApplication();
    h.Run(
        "frames 1\nexpect GameMenu inactive\nexpect MainMenu inactive\nwait 1.8\nexpect MainMenu active\ntap "
        "PlayButton\nwait 0.6\nexpect round 0");
}

TEST(Staging, OnLevelSevenDroppingTheFirstPieceIntoTheSecondSwapsThePicturesOnce) {
    GameHarness h;
    h.StartGame();
    h.Run("goto 7");
    LevelsController& staging = h.staging();
    staging::Vocabulary words(staging);
    // Taking At as the centre, the key covers y 95 to 165 and the chest y -75 to 55, so they start
    // 40 units apart and nothing can swap before the drag.
    words.Piece(0)
        .Under(staging::Parent::AnswerContainer)
        .Name("Key")
        .Size(70, 70)
        .At(70, 130)
        .Show()
        .Drag()
        .Entry();
    words.Piece(1)
        .Under(staging::Parent::AnswerContainer)
        .Name("Chest")
        .Size(160, 130)
        .At(-30, -10)
        .Show()
        .Collider()
        .Entry();
    // These two are active from the start but rest in the idle clip. Their activity therefore says
    // nothing about the swap, and the checks below read the clip names instead.
    words.Piece(2).Under(staging::Parent::AnswerContainer).Size(130, 100).At(100, 0).Show().Idle();
    words.Piece(3).Under(staging::Parent::AnswerContainer).Size(130, 100).At(-100, 0).Show().Idle();
    h.Run("wait 0.3");
    EXPECT_EQ(staging._prefabAnimators[2]->currentStateName(), "PrefabAnimationIdle");
    // The two extra frames give the per-step check time to see the drop. It switches off the key's
    // dragging and the chest's collider, so the same drop cannot start the clips again.
    h.Run("drag Key to Chest 0.2\nframes 2");
    EXPECT_FALSE(staging._prefabDragScrip[0]->enabled());
    EXPECT_FALSE(staging._prefabCollider[1]->enabled());
    EXPECT_EQ(staging._prefabAnimators[2]->currentStateName(), "PrefabAnimationEntry");
    EXPECT_EQ(staging._prefabAnimators[3]->currentStateName(), "PrefabAnimationEntry");
    h.Run("wait 0.4");
    EXPECT_FALSE(staging._prefabs[0]->activeSelf());  // both left with their exit clips
    EXPECT_FALSE(staging._prefabs[1]->activeSelf());
    EXPECT_TRUE(staging._prefabs[2]->activeSelf());
}
