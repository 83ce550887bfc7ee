// The words level rows are written in, on the real scene's piece pool and answer buttons.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "staging/DragUi.h"
#include "staging/StagingVocabulary.h"
#include "tests/support/GameHarness.h"

using staging::Parent;
using testing_support::GameHarness;

// The piece gets no Entry, so it stays in the idle clip with alpha 0: it cannot be seen, yet it
// still catches the tap.
TEST(StagingVocabulary, AHiddenTapTargetOnTheQuestionReportsItsNameAndWinsATrickLevel) {
    GameHarness h;
    h.StartGame();
    h.Run("goto 85");  // won by code -1
    staging::Vocabulary words(h.staging());
    words.Piece(0)
        .Under(Parent::QuestionText)
        .Name("MinusOne")
        .Size(200, 100)
        .At(225, -55)
        .TapReport()
        .Show();
    // Asking for the same piece again gives access to it without resetting it: the parent, size
    // and name set above are still there.
    engine::GameObject& piece = *words.Piece(0).object();
    EXPECT_EQ(piece.parent(), &h.game()._question->gameObject());
    EXPECT_EQ(piece.GetComponent<engine::RectTransform>()->sizeDelta, (engine::Vec2{200, 100}));
    EXPECT_EQ(piece.GetComponent<engine::Animator>()->currentStateName(), "PrefabAnimationIdle");
    h.Run("frames 1\nexpect MinusOne color 1 1 1 0\ntap MinusOne\nexpect sound nextLevelSound");
}

TEST(StagingVocabulary, APictureComesIntoViewAndLeavesBeforeTheNextLevelIsStaged) {
    GameHarness h;
    h.StartGame();
    staging::Vocabulary words(h.staging());
    // A list of one picture makes index 0 valid and index 7 below out of range.
    h.staging().m_sprites = {h.runtime->sprites().Get("sprites/mascot.svg")};
    words.Piece(1).Under(Parent::AnswerContainer).Show().Size(250, 250).At(0, 30).Sprite(0).Entry();
    h.Run("wait 0.3");
    EXPECT_EQ(h.staging()._prefabImages[1]->sprite, h.staging().m_sprites[0]);
    EXPECT_EQ(h.staging()._prefabAnimators[1]->currentStateName(), "PrefabAnimationShown");
    // Hide is not called here. The piece has to become inactive by itself once its exit clip has
    // played, within the 0.35 seconds waited.
    words.Exit(1);
    h.Run("wait 0.35");
    EXPECT_FALSE(h.staging()._prefabs[1]->activeSelf());
    words.Piece(1).Sprite(7);  // past the list: no picture rather than a wrong one
    EXPECT_EQ(h.staging()._prefabImages[1]->sprite, nullptr);
}

TEST(StagingVocabulary, APieceWithoutHitsLetsATapThroughToTheAnswerBelow) {
    GameHarness h;
    h.StartGame();
    staging::Vocabulary words(h.staging());
    words.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("Chicken")
        .Size(500, 124)
        .At(-262, 78)
        .TapReport()
        .Show()
        .Entry();
    h.Run("tap Chicken\nexpect sound errorSound\nwait 0.6");  // catches the tap: a decoy
    // The piece stays shown and keeps its name, so the second tap lands on the same spot as the
    // first. The different sound comes from who catches it.
    words.Piece(2).NoHits();
    h.Run("tap Chicken\nexpect sound nextLevelSound");  // the first answer below wins level 1
}

TEST(StagingVocabulary, CheckOutWordsSwitchPiecesButtonsAndGroupsOff) {
    GameHarness h;
    h.StartGame();
    LevelsController& staging = h.staging();
    staging::Vocabulary words(staging);
    // The collider is expected to be on although Collider is not among these words, so a check-out
    // has to think of it too.
    words.Piece(3).Under(Parent::Snail).Name("MinusOne").TapReport().Drag().Show();
    EXPECT_TRUE(staging._prefabDragScrip[3]->enabled());
    EXPECT_TRUE(staging._prefabCollider[3]->enabled());
    words.ButtonOff(3);
    EXPECT_FALSE(staging._prefabButtons[3]->interactable);
    EXPECT_EQ(staging._prefabButtons[3]->listenerCount(), 0u);
    words.DragOff(3);
    words.ColliderOff(3);
    EXPECT_FALSE(staging._prefabDragScrip[3]->enabled());
    // Empty bounds are checked rather than the enabled flag, because PieceInsideCollider works
    // from the bounds.
    EXPECT_TRUE(staging._prefabCollider[3]->bounds().empty);
    words.Hide(3);
    EXPECT_FALSE(staging._prefabs[3]->activeSelf());

    // The number is an index into the groups, not a level: index 3 is the group named Level15.
    words.Group(3);
    h.Run("expect Level15 active");
    words.GroupOff(3);
    h.Run("expect Level15 inactive");
    words.Group(99);  // no such group: nothing happens

    GameController& game = h.game();
    // Buttons 0 to 2 lose their listeners and button 3 keeps its own. One listener on each
    // afterwards means that the range 0, 2 includes its end: leaving out 2 would give that button
    // none, and going on to 3 could give that one two.
    for (std::size_t i = 0; i < 3; ++i) game.m_answers._answerButton[i]->RemoveAllListeners();
    game.m_answers._answerObjects[0]->SetName("AnswerZero");
    words.StandardAnswerListeners(0, 2);
    words.StandardAnswerNames();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(game.m_answers._answerButton[i]->listenerCount(), 1u);
    h.Run("tap FirstAnswer\nexpect sound nextLevelSound");
}

// Index 9 lies past the five pieces. The chain must still be callable to its end, so level rows
// need no check of their own between words.
TEST(StagingVocabulary, WordsForAMissingPieceDoNothing) {
    GameHarness h;
    h.StartGame();
    staging::Vocabulary words(h.staging());
    words.Piece(9).Under(Parent::AnswerContainer).Name("MinusOne").Show().TapReport().Drag().Entry();
    words.Exit(9);
    words.Hide(9);
    words.ButtonOff(9);
    EXPECT_EQ(words.Piece(9).object(), nullptr);
    h.Run("expect MinusOne inactive");
}

TEST(StagingVocabulary, ADraggablePieceFollowsThePointerAndStagingLearnsWhenTheDragEnds) {
    GameHarness h;
    h.StartGame();
    LevelsController& staging = h.staging();
    staging::Vocabulary words(staging);
    words.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("Arcoiris")
        .Size(120, 120)
        .At(0, 30)
        .Drag()
        .Show()
        .Entry();
    // From 0, 30 a drag by 200, -100 ends at 200, -70, give or take one unit for the pointer's
    // steps.
    h.Run("dragby Arcoiris 200 -100 0.2");
    EXPECT_TRUE(staging._dragEnded);
    const engine::Vec2 at = staging._prefabTransforms[0]->anchoredPosition();
    EXPECT_NEAR(at.x, 200, 1);
    EXPECT_NEAR(at.y, -70, 1);
    // The flag is still set from the first drag, so it is cleared by hand. Otherwise the second
    // drag's silence could not be seen; had the piece moved, x would be 300.
    staging._dragEnded = false;
    words.DragOff(0);
    h.Run("dragby Arcoiris 100 0 0.2");
    EXPECT_FALSE(staging._dragEnded);  // a piece that is not draggable stays put
    EXPECT_NEAR(staging._prefabTransforms[0]->anchoredPosition().x, 200, 1);
}
