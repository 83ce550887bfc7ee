// Staging rows of levels 1 to 26.
#include "staging/rows/RowTables.h"

namespace level_rows {

using staging::Parent;
using staging::Sequence;
using staging::Shown;

namespace {

// The third answer is drawn huge: it is the biggest answer.
void SetUp1(Words& w) { w.AnswerFontSize(2, 110); }
void CheckOut1(Words& w) { w.DefaultAnswerFontSizes(); }

// A tiny snail on the top bar and two on a leaf. The snail is given its place, as the level select
// may bring the pool here from a level that moved piece 0 (22's target sits on the lives).
void SetUp2(Words& w) {
    w.Piece(0).Under(Parent::TopContainer).Size(150, 150).At(0, 0).Show().Sprite(0).Entry();
    w.Piece(1).Under(Parent::AnswerContainer).Size(250, 260).At(0, 30).Show().Sprite(35).Entry();
}
void CheckOut2(Words& w) {
    w.Exit(0);
    w.Exit(1);
}

void SetUp3(Words& w) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(200, 250).At(0, 30).Show().Sprite(5).Entry();
}
void CheckOut3(Words& w) { w.Exit(0); }

// The key (piece 0) is dragged onto the chest (piece 1); two coins (pieces 2 and 3) wait unseen.
void SetUp7(Words& w) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(70, 70).At(70, 130).Show().Sprite(2).Drag().Entry();
    w.Piece(1).Under(Parent::AnswerContainer).Size(160, 130).At(-30, -10).Show().Collider().Sprite(3).Entry();
    w.Piece(2).Under(Parent::AnswerContainer).Size(130, 100).At(100, 0).Show().Sprite(4).Idle();
    w.Piece(3).Under(Parent::AnswerContainer).Size(130, 100).At(-100, 0).Show().Sprite(4).Idle();
}
void EachStep7(Words& w) {
    if (!w.PieceInside(0, 1)) return;
    w.Trigger(0, "Exit");
    w.Trigger(1, "Exit");
    w.DragOff(0);
    w.ColliderOff(1);
    w.ColliderOff(0);
    w.Trigger(2, "Entry");
    w.Trigger(3, "Entry");
}
void CheckOut7(Words& w) {
    w.DragOff(0);
    w.ColliderOff(0);
    w.ColliderOff(1);
    // Coins that never came into view just go; coins on screen leave with their animation.
    if (w.InAnimatorState(2, "PrefabAnimationIdle")) {
        w.Hide(2);
        w.Hide(3);
    } else {
        w.Exit(2);
        w.Exit(3);
    }
    w.Exit(0);
    w.Exit(1);
}

void SetUp12(Words& w) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(250, 250).At(0, 30).Show().Sprite(6).Entry();
}
void CheckOut12(Words& w) { w.Exit(0); }

// The baby mouse peeks out behind the big mouse's tail; the two mice keep the names they carry.
void SetUp13(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("MinusOne")
        .Show()
        .Size(80, 64)
        .At(-392, -62)
        .TapReport()
        .Sprite(67)
        .Entry();
    w.Piece(1).Under(Parent::AnswerContainer).Show().Size(150, 150).At(225, 0).TapReport().Sprite(1).Entry();
    w.Piece(2).Under(Parent::AnswerContainer).Show().Size(250, 250).At(-225, 0).TapReport().Sprite(1).Entry();
}
void CheckOut13(Words& w) {
    w.ButtonOff(0);
    w.Exit(0);
    w.ButtonOff(1);
    w.Exit(1);
    w.ButtonOff(2);
    w.Exit(2);
}

// A hidden target over the level number's badge, and the birthday cake.
void SetUp17(Words& w) {
    w.AnswerFontSize(2, 110);
    w.Piece(0).Under(Parent::NumberContainer).Name("AnswerZero").SizeOfParent().TapReport().Show();
    w.Piece(1).Under(Parent::AnswerContainer).Size(250, 260).At(0, 30).Show().Sprite(36).Entry();
}
void CheckOut17(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.Exit(1);
    w.DefaultAnswerFontSizes();
}

// A hidden target on the progress-bar snail, the size of its picture, which rides a little above
// the marker's centre; the chicken and the garden snail are decoys.
void SetUp18(Words& w) {
    w.Piece(0).Under(Parent::Snail).Name("MinusOne").Show().Size(72, 52).At(0, 16).TapReport().NoSprite();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("Chicken")
        .Show()
        .Size(200, 200)
        .At(250, 40)
        .TapReport()
        .Sprite(7)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("Snail")
        .Show()
        .Size(320, 200)
        .At(-250, 40)
        .TapReport()
        .Sprite(8)
        .Entry();
}
void CheckOut18(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.ButtonOff(1);
    w.Exit(1);
    w.ButtonOff(2);
    w.Exit(2);
}

void SetUp19(Words& w) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(300, 70).At(0, 90).Show().Sprite(9).Entry();
}
void CheckOut19(Words& w) { w.Exit(0); }

// The question itself, as drawn, is a trap; the full glass wins, the jug is a decoy.
void SetUp21(Words& w) {
    w.Piece(0)
        .Under(Parent::QuestionText)
        .Name("AnswerZero")
        .Show()
        .OverText(Shown::Question)
        .TapReport()
        .NoSprite();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("MinusOne")
        .Show()
        .Size(150, 200)
        .At(200, 30)
        .TapReport()
        .Sprite(11)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("Jarra")
        .Show()
        .Size(250, 250)
        .At(-200, 30)
        .TapReport()
        .Sprite(10)
        .Entry();
}
void CheckOut21(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.ButtonOff(1);
    w.Exit(1);
    w.ButtonOff(2);
    w.Exit(2);
}

// The lives, the heart and its 999+: a hidden target over each, the size of the heart and of the
// text as it is drawn.
void SetUp22(Words& w) {
    w.Piece(0)
        .Under(Parent::TopContainer)
        .Name("AnswerZero")
        .OverText(Shown::Lives)
        .TapReport()
        .NoSprite()
        .Show();
    w.Piece(1)
        .Under(Parent::TopContainer)
        .Name("AnswerZero")
        .Size(52, 52)
        .At(470, 0)
        .TapReport()
        .NoSprite()
        .Show();
}
void CheckOut22(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.ButtonOff(1);
    w.Hide(1);
}

// The rainbow (piece 0) is dragged away from the coins (piece 1), which then come into view. The
// coins let taps through until then, so that a tap on the rainbow never finds them unseen.
void SetUp23(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("Arcoiris")
        .Show()
        .Drag()
        .Size(300, 200)
        .At(0, 30)
        .Sprite(13)
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .Size(250, 50)
        .At(0, 40)
        .Collider()
        .TapReport()
        .Sprite(12)
        .Idle()
        .NoHits();
}
void EachStep23(Words& w) {
    if (w.PieceInside(0, 1) || !w.Latched()) return;
    w.Trigger(1, "Entry");
    w.Piece(1).CatchHits();
    w.ColliderOff(1);
    w.ColliderOff(0);
    w.Latch(false);
}
void CheckOut23(Words& w) {
    w.ButtonOff(1);
    w.Exit(0);
    w.Exit(1);
    w.DragOff(0);
    w.ColliderOff(1);
    w.ColliderOff(0);
}

void SetUp24(Words& w) { w.Latch(true); }

// The star sticker (piece 0) on the question is dragged into the empty circle of the test (piece 3).
void SetUp25(Words& w) {
    w.Piece(0)
        .Under(Parent::QuestionText)
        .Name("MinusOne")
        .Show()
        .Drag()
        .Size(72, 64)
        .At(40, 60)
        .Sprite(14)
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("Examen")
        .Show()
        .Size(300, 300)
        .At(100, 20)
        .TapReport()
        .Sprite(16)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("Crayon")
        .Show()
        .Size(100, 180)
        .At(-300, 30)
        .TapReport()
        .Sprite(15)
        .Entry();
    w.Piece(3)
        .Under(Parent::AnswerContainer)
        .Name("WhiteSpace")
        .Size(130, 130)
        .At(120, 80)
        .Show()
        .Collider()
        .NoSprite()
        .Idle();
}
void EachStep25(Words& w) {
    if (w.PieceInside(0, 3) && w.DragEnded()) w.Report(0);
}
void CheckOut25(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.DragOff(0);
    w.ColliderOff(0);
    w.Exit(0);
    w.ButtonOff(1);
    w.Exit(1);
    w.ButtonOff(2);
    w.Exit(2);
    w.ColliderOff(3);
    w.Hide(3);
}

// The level number's ring (piece 1) is dragged into the empty bottom-middle square of the board
// (piece 3); dropped over the middle-right square (piece 4) it loses.
void SetUp26(Words& w) {
    w.ShowNumberBorder(false);
    w.Piece(1).Under(Parent::NumberContainer).Name("MinusOne").Show().Size(104, 104).At(0, 0);
    w.Invoke("ChangePosition26", 0.3f);
    w.Piece(1).Drag().Sprite(24).Colour(0.87f, 0, 0.01f).Entry();
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("Juego")
        .Show()
        .Size(500, 400)
        .At(-30, 35)
        .Sprite(22)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("Linea")
        .Show()
        .Size(500, 20)
        .At(0, -100)
        .Sprite(23)
        .Idle();
    w.Piece(3)
        .Under(Parent::AnswerContainer)
        .Name("WhiteSpace")
        .Size(160, 160)
        .At(-30, -100)
        .Show()
        .Collider()
        .NoSprite()
        .Idle();
    w.Piece(4)
        .Under(Parent::AnswerContainer)
        .Name("WhiteSpace2")
        .Size(160, 160)
        .At(130, 40)
        .Show()
        .Collider()
        .NoSprite()
        .Idle();
}
void EachStep26(Words& w) {
    if (!w.Latched()) return;
    if (w.PieceInside(1, 3) && w.DragEnded()) {
        w.Latch(false);
        w.Start(Sequence::LevelThirtyTwoA);
    } else if (w.PieceInside(4, 1) && w.DragEnded()) {
        w.Latch(false);
        w.Start(Sequence::LevelThirtyTwoB);
    }
}
void CheckOut26(Words& w) {
    w.ShowNumberBorder(true);
    w.DragOff(1);
    w.ColliderOff(1);
    w.Exit(1);
    w.Piece(1).Colour(1, 1, 1);
    w.Exit(0);
    w.Exit(2);
    w.Hide(3);
    w.ColliderOff(3);
    w.Hide(4);
    w.ColliderOff(4);
}

// One row per level number that stages something or is watched on every step, by rising number.
constexpr std::array kRows{
    LevelRow{1, SetUp1, CheckOut1},
    LevelRow{2, SetUp2, CheckOut2},
    LevelRow{3, SetUp3, CheckOut3},
    LevelRow{7, SetUp7, CheckOut7, EachStep7},
    LevelRow{12, SetUp12, CheckOut12},
    LevelRow{13, SetUp13, CheckOut13},
    LevelRow{17, SetUp17, CheckOut17},
    LevelRow{18, SetUp18, CheckOut18},
    LevelRow{19, SetUp19, CheckOut19},
    LevelRow{21, SetUp21, CheckOut21},
    LevelRow{22, SetUp22, CheckOut22},
    LevelRow{23, SetUp23, CheckOut23, EachStep23},
    LevelRow{24, SetUp24},
    LevelRow{25, SetUp25, CheckOut25, EachStep25},
    LevelRow{26, SetUp26, CheckOut26, EachStep26},
};

static_assert(std::is_sorted(kRows.begin(), kRows.end(), RisingNumber));

}  // namespace

std::span<const LevelRow> RowsOf1To26() { return kRows; }

}  // namespace level_rows
