// Staging rows of levels 59 to 95.
#include "staging/rows/RowTables.h"

namespace level_rows {

using staging::Parent;
using staging::Sequence;
using staging::Shown;

namespace {

// The levels that show one picture on piece 0, under the answer area.
void OnePicture(Words& w, float width, float height, float x, float y, std::size_t sprite) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(width, height).At(x, y).Show().Sprite(sprite).Entry();
}

// The check-out of every level that shows one picture on piece 0: it leaves.
void ExitPiece0(Words& w) { w.Exit(0); }

void SetUp60(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("ChicaAzul")
        .Show()
        .Size(200, 300)
        .At(0, 30)
        .Sprite(43)
        .Entry();
}
void CheckOut60(Words& w) { w.Exit(0); }

// Tapping the sleeping baby loses; five quiet seconds win.
void SetUp62(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .Size(350, 300)
        .At(0, 30)
        .TapReport()
        .Sprite(37)
        .Entry();
    w.Start(Sequence::LevelSixtyTwo);
}
void CheckOut62(Words& w) {
    w.Stop(Sequence::LevelSixtyTwo);
    w.ButtonOff(0);
    w.Exit(0);
}

// Sending the game to the background during the level answers it.
void SetUp64(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("Cansado")
        .Show()
        .Size(210, 140)
        .At(0, 30)
        .Sprite(48)
        .Entry();
}
void EachStep64(Words& w) {
    if (w.SentToBackground()) w.Answer(0);
}
void CheckOut64(Words& w) {
    w.Exit(0);
    w.ForgetSentToBackground();
}

void SetUp66(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("DejaVu")
        .Show()
        .Size(135, 250)
        .At(0, 30)
        .Sprite(44)
        .Entry();
}
void CheckOut66(Words& w) { w.Exit(0); }

// Three pictures: the first wins, the other two are traps.
void SetUp67(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("MinusOne")
        .Show()
        .Size(60, 200)
        .At(-400, 30)
        .TapReport()
        .Sprite(39)
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .Size(200, 230)
        .At(0, 30)
        .TapReport()
        .Sprite(40)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .Size(120, 200)
        .At(400, 30)
        .TapReport()
        .Sprite(41)
        .Entry();
}
void CheckOut67(Words& w) {
    for (std::size_t piece = 0; piece < 3; ++piece) {
        w.ButtonOff(piece);
        w.Exit(piece);
    }
}

// A hidden target over the level number's badge; the calculator is a trap.
void SetUp68(Words& w) {
    w.Piece(0).Under(Parent::NumberContainer).Name("MinusOne").SizeOfParent().TapReport().Show();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .TapReport()
        .Size(300, 300)
        .At(0, 30)
        .Sprite(42)
        .Entry();
}
void CheckOut68(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.ButtonOff(1);
    w.Exit(1);
}

// A hidden target on the hint's own text as drawn, in the solution pop-up.
void SetUp69(Words& w) {
    w.Piece(0).Under(Parent::SolutionText).Name("AnswerZero").OverText(Shown::Solution).TapReport().Show();
    w.Piece(1).Under(Parent::AnswerContainer).Name("69").Show().Size(200, 250).At(0, 30).Sprite(38).Entry();
}
void CheckOut69(Words& w) {
    w.CloseSolutionPopUp();
    w.ButtonOff(0);
    w.Hide(0);
    w.Exit(1);
}

// Three pictures: the middle one wins, the other two are traps.
void SetUp70(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .Size(150, 200)
        .At(-400, 30)
        .TapReport()
        .Sprite(45)
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("MinusOne")
        .Show()
        .Size(150, 250)
        .At(0, 30)
        .TapReport()
        .Sprite(46)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Show()
        .Size(250, 185)
        .At(400, 30)
        .TapReport()
        .Sprite(47)
        .Entry();
}
void CheckOut70(Words& w) {
    for (std::size_t piece = 0; piece < 3; ++piece) {
        w.ButtonOff(piece);
        w.Exit(piece);
    }
}

// A kennel and a puppy in the middle of the answers; the puppy jumps 1 to 3 times, and the answer
// in the position of the count wins.
void SetUp74(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("Kennel")
        .Show()
        .Size(250, 250)
        .At(0, 66)
        .Sprite(50)
        .NoHits()
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("Puppy")
        .Show()
        .Size(150, 150)
        .At(0, -44)
        .Sprite(49)
        .NoHits()
        .Entry();
    w.Start(Sequence::Woof);
}
void CheckOut74(Words& w) {
    w.Exit(0);
    w.Exit(1);
    w.StandardAnswerNames();
}

// A red highlight runs across the answers; the red one wins. The screen starts neutral. A lit bulb
// (piece 0, which taps pass through) rides on the red answer, so that the colour is not the only
// sign of it.
void SetUp75(Words& w) {
    w.Stop(Sequence::LevelSeventyFive);
    w.ResetPieces();
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("RedLight")
        .Show()
        .Size(84, 84)
        .Sprite(38)
        .NoHits()
        .Entry();
    w.Start(Sequence::LevelSeventyFive);
}
void CheckOut75(Words& w) {
    w.Stop(Sequence::LevelSeventyFive);
    w.Exit(0);
    w.ResetPieces();
}

// The checkpoint notice pops up after 1 s; a tap on it wins. The target is its ribbon with the tails
// (the notice's 364 x 140 less the flag on top, which reaches up between the bottom answers).
void SetUp77(Words& w) {
    w.Invoke("LevelSeventySeven", 1);
    w.Piece(0).Under(Parent::CheckpointNotice).Name("AnswerZero").Size(350, 86).At(0, -16).TapReport().Show();
}
void CheckOut77(Words& w) {
    w.ButtonOff(0);
    w.Exit(0);
}

void SetUp78(Words& w) { OnePicture(w, 150, 150, 0, 30, 38); }
void SetUp79(Words& w) { OnePicture(w, 150, 250, 0, 30, 30); }
void SetUp80(Words& w) { OnePicture(w, 300, 80, 0, 30, 56); }
void SetUp81(Words& w) { OnePicture(w, 250, 250, 0, 30, 62); }
void SetUp82(Words& w) { OnePicture(w, 230, 230, 0, 30, 49); }
void SetUp83(Words& w) { OnePicture(w, 330, 250, 0, 30, 51); }
void SetUp84(Words& w) { OnePicture(w, 350, 250, 0, 30, 52); }
void SetUp85(Words& w) { OnePicture(w, 330, 250, 0, 30, 53); }
void SetUp86(Words& w) { OnePicture(w, 350, 250, 0, 30, 54); }
// The illusion above the answers, clear of them: its fins would otherwise lie on the buttons.
void SetUp87(Words& w) { OnePicture(w, 360, 92, 0, 192, 55); }
void SetUp88(Words& w) { OnePicture(w, 250, 100, 0, 30, 56); }
void SetUp90(Words& w) { OnePicture(w, 420, 320, 0, 30, 60); }
void SetUp91(Words& w) { OnePicture(w, 250, 250, 0, 0, 61); }
void SetUp92(Words& w) { OnePicture(w, 250, 250, 0, 0, 62); }

// The back key answers the level.
void EachStep85(Words& w) {
    if (w.BackKeyDown()) w.Answer(-1);
}

// Piece 0 is not used: it keeps whatever the previous level gave it.
void SetUp89(Words& w) {
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("MinusOne")
        .Show()
        .Size(150, 200)
        .At(-350, 30)
        .TapReport()
        .Sprite(57)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("Carros")
        .Show()
        .Size(250, 250)
        .At(0, 30)
        .TapReport()
        .Sprite(58)
        .Entry();
    w.Piece(3)
        .Under(Parent::AnswerContainer)
        .Name("Bicis")
        .Show()
        .Size(250, 250)
        .At(350, 30)
        .TapReport()
        .Sprite(59)
        .Entry();
}
void CheckOut89(Words& w) {
    for (std::size_t piece = 1; piece < 4; ++piece) {
        w.ButtonOff(piece);
        w.Exit(piece);
    }
}

// One row per level number that stages something or is watched on every step, by rising number.
constexpr std::array kRows{
    LevelRow{60, SetUp60, CheckOut60},
    LevelRow{62, SetUp62, CheckOut62},
    LevelRow{64, SetUp64, CheckOut64, EachStep64},
    LevelRow{66, SetUp66, CheckOut66},
    LevelRow{67, SetUp67, CheckOut67},
    LevelRow{68, SetUp68, CheckOut68},
    LevelRow{69, SetUp69, CheckOut69},
    LevelRow{70, SetUp70, CheckOut70},
    LevelRow{74, SetUp74, CheckOut74},
    LevelRow{75, SetUp75, CheckOut75},
    LevelRow{77, SetUp77, CheckOut77},
    LevelRow{78, SetUp78, ExitPiece0},
    LevelRow{79, SetUp79, ExitPiece0},
    LevelRow{80, SetUp80, ExitPiece0},
    LevelRow{81, SetUp81, ExitPiece0},
    LevelRow{82, SetUp82, ExitPiece0},
    LevelRow{83, SetUp83, ExitPiece0},
    LevelRow{84, SetUp84, ExitPiece0},
    LevelRow{85, SetUp85, ExitPiece0, EachStep85},
    LevelRow{86, SetUp86, ExitPiece0},
    LevelRow{87, SetUp87, ExitPiece0},
    LevelRow{88, SetUp88, ExitPiece0},
    LevelRow{89, SetUp89, CheckOut89},
    LevelRow{90, SetUp90, ExitPiece0},
    LevelRow{91, SetUp91, ExitPiece0},
    LevelRow{92, SetUp92, ExitPiece0},
};

static_assert(std::is_sorted(kRows.begin(), kRows.end(), RisingNumber));

}  // namespace

std::span<const LevelRow> RowsOf59To95() { return kRows; }

}  // namespace level_rows
