// Level 95, the puzzle and the last level, on the real game: five loose pieces go onto their own
// places in the frame, then the star with the number of snails past the finish line (4) wins the
// game. Any wrong drop, even of the fifth piece, and any other star send the puzzle back to its one
// piece in place.
#include "levels/level95/Level95.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

// Drives the level through scripted input and reads the result back from the scene and from the
// level's two controllers. The tests lean on the puzzle's index shift: slot 0 is filled from the
// start by parts5, so loose piece i belongs to slot i + 1, and the count starts at 1. A filled or
// empty slot is told apart by its sprite's alpha, not by its active state. Level 95 is round 94,
// since rounds count from 0.
class Level95Test : public testing::Test {
  protected:
    Level95Test() : h("") {
        h.StartGame();
        h.Run("goto 95\nwait 0.7");
    }

    Level35Controller& controller() { return *h.Find("Level95").GetComponent<Level35Controller>(); }
    Level35PuzzleController& puzzle() { return *h.Find("Level95").GetComponent<Level35PuzzleController>(); }
    engine::Vec3 At(const std::string& name) { return h.Find(name).transform().position(); }
    float Alpha(const std::string& name) {
        return h.Find(name).GetComponent<engine::SpriteRenderer>()->color.a;
    }
    static std::string Part(int i) { return "parts" + std::to_string(i); }
    static std::string Slot(int k) { return "finalParts" + std::to_string(k); }
    // Takes the number marked on the star, from 1, while the scene path counts from 0: Star(4)
    // gives "Level35ClickOnAnswer[3]".
    static std::string Star(int number) { return "Level35ClickOnAnswer[" + std::to_string(number - 1) + "]"; }
    // Loose piece i onto its own place, slot i + 1.
    void Place(int i) { h.Run("drag " + Part(i) + " to " + Slot(i + 1)); }
    void PlaceAll() {
        for (int i = 0; i < 5; ++i) Place(i);
    }
    // One piece in place: the loose ones on their markers and shown, their places empty, no stars.
    void ExpectAtStart() {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(Part(i));
            EXPECT_TRUE(h.Find(Part(i)).activeInHierarchy());
            EXPECT_EQ(At(Part(i)), At("partRef[" + std::to_string(i) + "]"));
            EXPECT_EQ(Alpha(Slot(i + 1)), 0);
        }
        EXPECT_EQ(Alpha(Slot(0)), 1);
        EXPECT_EQ(At("parts5"), At(Slot(0)));
        EXPECT_FALSE(h.Find("colliders").activeSelf());
        EXPECT_EQ(puzzle().count(), 1);
    }
    // Runs straight after the losing input, with no wait, so the play flag and the start layout
    // must already be back by the time the loss is reported.
    void ExpectLostAndBackAtStart() {
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 94");
        EXPECT_TRUE(controller().canPlay());
        ExpectAtStart();
    }

    GameHarness h;
};

TEST_F(Level95Test, EachPieceOnItsPlaceCountsAndTheStarsComeOutWithTheFifth) {
    ExpectAtStart();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(Part(i));
        // Checked before each drop, so the stars showing up early, at any count below six, fails
        // here.
        EXPECT_FALSE(h.Find("colliders").activeSelf());
        Place(i);
        EXPECT_FALSE(h.Find(Part(i)).activeSelf());
        EXPECT_EQ(Alpha(Slot(i + 1)), 1);
        // The count includes the piece in place from the start: it reads 2 after parts0 and 6
        // after parts4.
        EXPECT_EQ(puzzle().count(), i + 2);
    }
    EXPECT_TRUE(h.Find("colliders").activeSelf());
    h.Run("expect LostLife inactive\nexpect WinLevel inactive\nexpect round 94");  // nothing reported yet
}

TEST_F(Level95Test, OneWrongDropEvenOfTheFifthPieceSendsThePuzzleBackToOnePieceInPlace) {
    const struct {
        const char* what;
        int placedFirst;
        std::string drop;
    } losses[] = {
        {"the first piece let go beside the frame", 0, "dragby parts0 -1.5 0.8"},
        {"a piece on another piece's place", 1, "drag parts1 to finalParts3"},
        {"a piece on the place of the piece that starts there", 2, "drag parts2 to finalParts0"},
        {"the fifth piece let go off its place", 4, "dragby parts4 0 1.2"},
        {"the fifth piece on a place already filled", 4, "drag parts4 to finalParts1"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        // Pieces 0 to placedFirst - 1 go home first, so the losing drop has to use a piece that is
        // still loose: with placedFirst 4 that is parts4. There is no "goto" between rows; each
        // one builds on the reset made by the loss before it.
        for (int i = 0; i < loss.placedFirst; ++i) Place(i);
        h.Run(loss.drop);
        ExpectLostAndBackAtStart();
        // Leaves time for the delayed "play" of the loss to run; the layout is then compared
        // again, because that call must set the flag without disturbing the puzzle.
        h.Run("wait 0.8");
        ExpectAtStart();
    }
    PlaceAll();
    h.Run("tap " + Star(4) + "\nexpect sound nextLevelSound\nwait 1\nexpect VictoryMenu active");
}

TEST_F(Level95Test, OnlyTheStarMarkedFourWinsAndTheReleaseCountsWhereverTheFingerLeaves) {
    const struct {
        const char* what;
        std::string script;
        bool wins;
    } taps[] = {
        {"star 1", "tap " + Star(1), false},
        {"star 2", "tap " + Star(2), false},
        {"star 3", "tap " + Star(3), false},
        {"star 1 pressed, let go over star 4", "press " + Star(1) + "\nmoveto " + Star(4) + "\nrelease",
         false},
        {"star 4 pressed, let go over star 3", "press " + Star(4) + "\nmoveto " + Star(3) + "\nrelease",
         true},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.what);
        // Staged anew for each row, because a winning row ends on the victory screen rather than
        // back at the start.
        h.Run("goto 95\nwait 0.7");
        PlaceAll();
        h.Run(tap.script);
        if (tap.wins) {
            h.Run("expect sound nextLevelSound\nexpect Level95 inactive\nwait 1\nexpect VictoryMenu active");
            EXPECT_FALSE(controller().canPlay());  // held until the level is played again
        } else {
            ExpectLostAndBackAtStart();
        }
    }
}

TEST_F(Level95Test, WhileThePlayFlagIsOffNoPieceMovesAndNoStarAnswers) {
    controller().stop();
    h.Run("drag parts0 to finalParts1\ndragby parts1 1 1\nexpect LostLife inactive");
    // Both drags were ignored: parts0 went to its own slot, so a missed gate would show as a count
    // of 2, and parts1 would have lost.
    ExpectAtStart();
    controller().play();
    PlaceAll();
    // Stopped again with the puzzle complete, so that the stars are out and the play flag alone
    // keeps them from answering.
    controller().stop();
    h.Run("tap " + Star(4) + "\ntap " + Star(1) + "\nexpect LostLife inactive\nexpect WinLevel inactive");
    controller().play();
    h.Run("tap " + Star(4) + "\nexpect sound nextLevelSound");
}

TEST_F(Level95Test, TwoLossesInQuickSuccessionLeaveThePuzzlePlayableThroughBothDelayedPlays) {
    // Two different ways to lose: parts0 is let go off its place, then parts1 is dropped on slot 1
    // although its own is slot 2.
    h.Run("dragby parts0 0 1.5\nwait 0.2\ndrag parts1 to finalParts1\nexpect sound errorSound");
    EXPECT_TRUE(controller().canPlay());
    Place(0);
    Place(1);
    h.Run("wait 0.6");  // both delayed "play" calls fall due mid-assembly
    // One piece from the start plus two placed. A delayed "play" that staged the puzzle again
    // would have put this back to 1.
    EXPECT_EQ(puzzle().count(), 3);
    for (int i = 2; i < 5; ++i) Place(i);
    h.Run("tap " + Star(4) + "\nexpect sound nextLevelSound");
}

TEST_F(Level95Test, APieceAtAnotherDepthThanItsPlaceMissesIt) {
    engine::Vec3 at = At("parts0");
    // Only the depth changes. The drag moves the piece in x and y and keeps its z, so it ends over
    // the right slot and still fails the drop test.
    at.z = -0.5f;
    h.Find("parts0").transform().SetPosition(at);
    Place(0);
    ExpectLostAndBackAtStart();
    // The same drag now counts, because the loss put the piece back on its marker, depth included.
    Place(0);
    EXPECT_EQ(puzzle().count(), 2);
}

// The stars out and then a pop-up: the puzzle comes back unopened, never with its stars waiting.
TEST_F(Level95Test, ThePauseAndHintPopUpsTakeTheSceneOffAndStageItAfresh) {
    const struct {
        const char* open;
        const char* close;
    } popUps[] = {
        {"tap PauseHomeButton", "tap ResumeButton"},
        {"tap HintButton", "tap HintPopUp/Panel/CloseButton"},
    };
    for (const auto& popUp : popUps) {
        SCOPED_TRACE(popUp.open);
        // Completing the puzzle on every pass also proves that the previous pop-up left it
        // playable.
        PlaceAll();
        EXPECT_TRUE(h.Find("colliders").activeSelf());
        h.Run(std::string(popUp.open) + "\nwait 0.3\nexpect Level95 inactive");
        h.Run(std::string(popUp.close) + "\nwait 0.4\nexpect Level95 active\nexpect PopUpParent inactive");
        ExpectAtStart();
    }
    PlaceAll();
    h.Run("tap " + Star(4) + "\nexpect sound nextLevelSound\nwait 1\nexpect VictoryMenu active");
}

}  // namespace
