// Staging rows of levels 27 to 58.
#include "flow/AnswerButtons.h"
#include "staging/rows/RowTables.h"

namespace level_rows {

using staging::Parent;
using staging::Sequence;
using staging::Shown;
using staging::Tap;

namespace {

// Beside its group, level 28 shows the text that names the blue balloons.
void SetUp28(Words& w) { w.ShowAzulesText(true); }
void CheckOut28(Words& w) { w.ShowAzulesText(false); }

void SetUp32(Words& w) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(200, 250).At(0, 0).Show().Sprite(17).Entry();
}
void CheckOut32(Words& w) { w.Exit(0); }

// A small die beside each answer; taps pass through them to the answers below.
void SetUp35(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("1")
        .Size(70, 70)
        .At(-370, 78)
        .Show()
        .NoHits()
        .Sprite(18)
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("2")
        .Size(70, 70)
        .At(370, 78)
        .Show()
        .NoHits()
        .Sprite(19)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("3")
        .Size(70, 70)
        .At(-370, -78)
        .Show()
        .NoHits()
        .Sprite(20)
        .Entry();
    w.Piece(3)
        .Under(Parent::AnswerContainer)
        .Name("4")
        .Size(70, 70)
        .At(370, -78)
        .Show()
        .NoHits()
        .Sprite(21)
        .Entry();
}
void CheckOut35(Words& w) {
    for (std::size_t piece = 0; piece < 4; ++piece) w.Piece(piece).CatchHits();
    for (std::size_t piece = 0; piece < 4; ++piece) w.Exit(piece);
}

// Four look-alike bugs on a web, in the frame every scene uses: one fly (six legs and wings) wins,
// the three spiders are traps.
void SetUp41(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("Web")
        .Size(1109, 353)
        .At(0, 13)
        .Show()
        .Sprite(63)
        .NoHits()
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("MinusOne")
        .Size(130, 120)
        .At(140, -60)
        .Show()
        .TapReport()
        .Sprite(64)
        .Entry();
    const struct {
        std::size_t piece;
        float x, y;
    } spiders[] = {{2, -360, 40}, {3, -90, 110}, {4, 380, 60}};
    for (const auto& spider : spiders) {
        w.Piece(spider.piece)
            .Under(Parent::AnswerContainer)
            .Name("AnswerZero")
            .Size(130, 120)
            .At(spider.x, spider.y)
            .Show()
            .TapReport()
            .Sprite(65)
            .Entry();
    }
}
void CheckOut41(Words& w) {
    w.Exit(0);
    w.Piece(0).CatchHits();
    for (std::size_t piece = 1; piece < 5; ++piece) {
        w.ButtonOff(piece);
        w.Exit(piece);
    }
}

void SetUp42(Words& w) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(200, 180).At(0, 30).Show().Sprite(25).Entry();
}
void CheckOut42(Words& w) { w.Exit(0); }

// Every answer does what it says: the first restarts the game, the third quits it, the other two
// are plain wrong answers. The safe one is the picture of a safe.
void SetUp43(Words& w) {
    w.RemoveAnswerListeners(0, 0);
    w.RemoveAnswerListeners(2, 2);
    w.AnswerListener(0, Tap::RestartApplication);
    w.AnswerListener(2, Tap::QuitApplication);
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Size(200, 220)
        .At(0, 30)
        .Show()
        .TapReport()
        .Sprite(26)
        .Entry();
}
void CheckOut43(Words& w) {
    w.ButtonOff(0);
    w.Exit(0);
    w.StandardAnswerListeners(0, 2);
}

// The level number reads "?" while the level is on screen.
void EachStep44(Words& w) { w.LevelNumberShows("?"); }

// The question is flipped upside down and the answers turned half a turn.
void SetUp45(Words& w) {
    w.RotateQuestion({180, 0, 0});
    w.RotateAnswers({0, 0, 180});
}
void CheckOut45(Words& w) {
    w.RotateAnswers({0, 0, 0});
    w.RotateQuestion({0, 0, 0});
}

// A hidden spot over the digit 0 of the third answer's caption.
void SetUp47(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .OverWord(Shown::ThirdAnswer, "0")
        .TapReport()
        .Show();
    w.Piece(1).Under(Parent::AnswerContainer).Size(130, 250).At(0, 30).Show().Sprite(27).Entry();
}
void CheckOut47(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.Exit(1);
}

// The word "worm" of the question.
void SetUp51(Words& w) {
    w.Piece(0)
        .Under(Parent::QuestionText)
        .Name("AnswerZero")
        .OverWord(Shown::Question, "worm")
        .NoSprite()
        .TapReport()
        .Show();
}
void CheckOut51(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
}

void SetUp52(Words& w) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(200, 200).At(0, 30).Show().Sprite(28).Entry();
}
void CheckOut52(Words& w) { w.Exit(0); }

// The O that begins the question ("Oops!").
void SetUp53(Words& w) {
    w.Piece(0)
        .Under(Parent::QuestionText)
        .Name("AnswerZero")
        .OverWord(Shown::Question, "O")
        .NoSprite()
        .TapReport()
        .Show();
    w.Piece(1).Under(Parent::AnswerContainer).Size(200, 150).At(0, -50).Show().Sprite(29).Entry();
}
void CheckOut53(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.Exit(1);
}

// The hourglass has run out; turning it over, a tap on it, wins.
void SetUp54(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Size(150, 250)
        .At(0, 30)
        .Show()
        .TapReport()
        .Sprite(66)
        .Entry();
}
void CheckOut54(Words& w) {
    w.ButtonOff(0);
    w.Exit(0);
}

// Every answer opens the fake game over.
void SetUp56(Words& w) {
    w.Stop(Sequence::CloseGameOver);
    w.RemoveAnswerListeners(0, 3);
    for (std::size_t answer = 0; answer < 4; ++answer) w.AnswerListener(answer, Tap::FakeGameOver);
}
void CheckOut56(Words& w) { w.StandardAnswerListeners(0, 3); }

// A forest with a camouflaged owl, in the frame every scene uses: only the owl's spot carries an
// answer name; the big trunk beside it and the bushes along the bottom are decoys.
void SetUp57(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("Image")
        .Size(1109, 353)
        .At(0, 13)
        .Show()
        .Sprite(34)
        .NoHits()
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("MinusOne")
        .Size(70, 76)
        .At(244, 76)
        .TapReport()
        .NoSprite()
        .Show();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("MinusThree")
        .Size(1040, 90)
        .At(0, -92)
        .TapReport()
        .NoSprite()
        .Show();
    w.Piece(3)
        .Under(Parent::AnswerContainer)
        .Name("MinusTwo")
        .Size(84, 214)
        .At(327, 25)
        .TapReport()
        .NoSprite()
        .Show();
}
void CheckOut57(Words& w) {
    w.Exit(0);
    w.Piece(0).CatchHits();
    for (std::size_t piece = 1; piece < 4; ++piece) {
        w.ButtonOff(piece);
        w.Hide(piece);
    }
}

// The pause button is switched off and a hidden target the button's size lies in its place; the
// three clocks are traps.
void SetUp58(Words& w) {
    w.PauseHomeButtonInteractable(false);
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .Size(150, 200)
        .At(-400, 30)
        .TapReport()
        .Sprite(31)
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .Size(240, 250)
        .At(0, 30)
        .TapReport()
        .Sprite(32)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .Size(250, 200)
        .At(400, 30)
        .TapReport()
        .Sprite(33)
        .Entry();
    w.Piece(3).Under(Parent::PauseHomeButton).Name("MinusOne").SizeOfParent().TapReport().NoSprite().Show();
}
void CheckOut58(Words& w) {
    w.PauseHomeButtonInteractable(true);
    w.ClosePausePopUp();
    for (std::size_t piece = 0; piece < 3; ++piece) {
        w.ButtonOff(piece);
        w.Exit(piece);
    }
    w.ButtonOff(3);
    w.Hide(3);
}

// One row per level number that stages something or is watched on every step, by rising number.
constexpr std::array kRows{
    LevelRow{28, SetUp28, CheckOut28},          LevelRow{32, SetUp32, CheckOut32},
    LevelRow{35, SetUp35, CheckOut35},          LevelRow{41, SetUp41, CheckOut41},
    LevelRow{42, SetUp42, CheckOut42},          LevelRow{43, SetUp43, CheckOut43},
    LevelRow{44, nullptr, nullptr, EachStep44}, LevelRow{45, SetUp45, CheckOut45},
    LevelRow{47, SetUp47, CheckOut47},          LevelRow{51, SetUp51, CheckOut51},
    LevelRow{52, SetUp52, CheckOut52},          LevelRow{53, SetUp53, CheckOut53},
    LevelRow{54, SetUp54, CheckOut54},          LevelRow{56, SetUp56, CheckOut56},
    LevelRow{57, SetUp57, CheckOut57},          LevelRow{58, SetUp58, CheckOut58},
};

static_assert(std::is_sorted(kRows.begin(), kRows.end(), RisingNumber));

}  // namespace

std::span<const LevelRow> RowsOf27To58() { return kRows; }

}  // namespace level_rows
