// Staging rows of levels 27 to 58.
#include "flow/GameController.h"
#include "staging/LevelsController.h"
#include "staging/rows/RowSteps.h"

namespace level_rows {

using staging::Parent;

void SetUp28(Words& w) {
    w.ShowAzulesText(true);
    w.Group(6);
}
void CheckOut28(Words& w) {
    w.ShowAzulesText(false);
    w.GroupOff(6);
}

void SetUp29(Words& w) { w.Group(7); }
void CheckOut29(Words& w) { w.GroupOff(7); }

void SetUp32(Words& w) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(200, 250).At(0, 0).Show().Sprite(17).Entry();
}
void CheckOut32(Words& w) { w.Exit(0); }

void SetUp33(Words& w) { w.Group(14); }
void CheckOut33(Words& w) { w.GroupOff(14); }

void SetUp34(Words& w) { w.Group(8); }
void CheckOut34(Words& w) { w.GroupOff(8); }

// A small die beside each answer; taps pass through them to the answers below.
void SetUp35(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("1")
        .Size(70, 70)
        .At(-370, 90)
        .Show()
        .NoHits()
        .Sprite(18)
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("2")
        .Size(70, 70)
        .At(370, 90)
        .Show()
        .NoHits()
        .Sprite(19)
        .Entry();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("3")
        .Size(70, 70)
        .At(-370, -50)
        .Show()
        .NoHits()
        .Sprite(20)
        .Entry();
    w.Piece(3)
        .Under(Parent::AnswerContainer)
        .Name("4")
        .Size(70, 70)
        .At(370, -50)
        .Show()
        .NoHits()
        .Sprite(21)
        .Entry();
}
void CheckOut35(Words& w) {
    for (std::size_t piece = 0; piece < 4; ++piece) w.Piece(piece).CatchHits();
    for (std::size_t piece = 0; piece < 4; ++piece) w.Exit(piece);
}

void SetUp36(Words& w) { w.Group(13); }
void CheckOut36(Words& w) { w.GroupOff(13); }

void SetUp37(Words& w) { w.Group(11); }
void CheckOut37(Words& w) { w.GroupOff(11); }

void SetUp38(Words& w) { w.Group(12); }
void CheckOut38(Words& w) { w.GroupOff(12); }

void SetUp39(Words& w) { w.Group(9); }
void CheckOut39(Words& w) { w.GroupOff(9); }

void SetUp40(Words& w) { w.Group(10); }
void CheckOut40(Words& w) { w.GroupOff(10); }

// Hidden targets on the question: a trap on one word, the winning spots on two others.
void SetUp41(Words& w) {
    w.Piece(0)
        .Under(Parent::QuestionText)
        .Name("AnswerZero")
        .Size(80, 80)
        .At(-27, -37)
        .NoSprite()
        .TapReport()
        .Show();
    w.Piece(1)
        .Under(Parent::QuestionText)
        .Name("MinusOne")
        .Size(70, 70)
        .At(-134, 35)
        .NoSprite()
        .TapReport()
        .Show();
    w.Piece(2)
        .Under(Parent::QuestionText)
        .Name("MinusOne")
        .Size(70, 80)
        .At(127, 39)
        .NoSprite()
        .TapReport()
        .Show();
}
void CheckOut41(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.ButtonOff(2);
    w.Hide(2);
    w.ButtonOff(1);
    w.Hide(1);
}

void SetUp42(Words& w) {
    w.Piece(0).Under(Parent::AnswerContainer).Size(200, 180).At(0, 30).Show().Sprite(25).Entry();
}
void CheckOut42(Words& w) { w.Exit(0); }

// Only the fourth answer is safe: the first two restart the game, the third quits it, and so does
// a hidden spot on the question.
void SetUp43(Words& w) {
    LevelsController* staging = &w.staging();
    w.RemoveAnswerListeners(0, 2);
    w.AnswerListener(0, [staging] { staging->RestartApplication(); });
    w.AnswerListener(1, [staging] { staging->RestartApplication(); });
    w.AnswerListener(2, [staging] { staging->QuitApplication(); });
    w.Piece(0)
        .Under(Parent::QuestionText)
        .Name("AnswerZero")
        .Size(140, 80)
        .At(-90, -75)
        .NoSprite()
        .TapRestart()
        .Show();
    w.Piece(1).Under(Parent::AnswerContainer).Size(200, 250).At(0, 20).Show().Sprite(26).Entry();
}
void CheckOut43(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.StandardAnswerListeners(0, 2);
    w.Exit(1);
}

// The level number reads "?" while the level is on screen.
void EachStep44(Words& w) {
    engine::Text* number = w.staging().m_gameController->m_questionNumber;
    if (number && number->text != "?") number->text = "?";
}

// The question is flipped upside down and the answers turned half a turn.
void SetUp45(Words& w) {
    w.RotateQuestion({180, 0, 0});
    w.RotateAnswers({0, 0, 180});
}
void CheckOut45(Words& w) {
    w.RotateAnswers({0, 0, 0});
    w.RotateQuestion({0, 0, 0});
}

void SetUp46(Words& w) { w.Group(15); }
void CheckOut46(Words& w) { w.GroupOff(15); }

// A hidden spot over the left half of the third answer, where its caption shows the digit 0.
void SetUp47(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("AnswerZero")
        .Size(80, 100)
        .At(-305, -53)
        .TapReport()
        .Show();
    w.Piece(1).Under(Parent::AnswerContainer).Size(130, 250).At(0, 30).Show().Sprite(27).Entry();
}
void CheckOut47(Words& w) {
    w.ButtonOff(0);
    w.Hide(0);
    w.Exit(1);
}

void SetUp48(Words& w) { w.Group(16); }
void CheckOut48(Words& w) { w.GroupOff(16); }

void SetUp49(Words& w) { w.Group(17); }
void CheckOut49(Words& w) { w.GroupOff(17); }

void SetUp51(Words& w) {
    w.Piece(0)
        .Under(Parent::QuestionText)
        .Name("AnswerZero")
        .Size(80, 80)
        .At(-150, 40)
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

void SetUp53(Words& w) {
    w.Piece(0)
        .Under(Parent::QuestionText)
        .Name("AnswerZero")
        .Size(80, 80)
        .At(-270, 40)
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

// The first answer becomes the winning one after 4 s.
void SetUp54(Words& w) {
    w.staging().StopCoroutine("LevelFiftyFour");
    w.Piece(0).Under(Parent::AnswerContainer).Size(150, 250).At(0, 30).Show().Sprite(30).Entry();
    w.RenameAnswer(0, GameController::kAnswerNames[0]);
    w.staging().StartCoroutine("LevelFiftyFour", w.staging().LevelFiftyFour());
}
void CheckOut54(Words& w) {
    w.Exit(0);
    w.RenameAnswer(0, GameController::kAnswerNames[0]);
}

void SetUp55(Words& w) { w.Group(20); }
void CheckOut55(Words& w) { w.GroupOff(20); }

// Every answer opens the fake game over.
void SetUp56(Words& w) {
    LevelsController* staging = &w.staging();
    staging->StopCoroutine("CloseGameOver");
    w.RemoveAnswerListeners(0, 3);
    for (std::size_t answer = 0; answer < 4; ++answer)
        w.AnswerListener(answer, [staging] { staging->LevelFiftySix(); });
}
void CheckOut56(Words& w) { w.StandardAnswerListeners(0, 3); }

// A forest with a camouflaged owl: only the owl's spot carries an answer name.
void SetUp57(Words& w) {
    w.Piece(0)
        .Under(Parent::AnswerContainer)
        .Name("Image")
        .Size(1100, 340)
        .At(-85, 50)
        .Show()
        .Sprite(34)
        .NoHits()
        .Entry();
    w.Piece(1)
        .Under(Parent::AnswerContainer)
        .Name("MinusOne")
        .Size(100, 100)
        .At(260, 150)
        .TapReport()
        .NoSprite()
        .Show();
    w.Piece(2)
        .Under(Parent::AnswerContainer)
        .Name("MinusThree")
        .Size(900, 200)
        .At(-150, -20)
        .TapReport()
        .NoSprite()
        .Show();
    w.Piece(3)
        .Under(Parent::AnswerContainer)
        .Name("MinusTwo")
        .Size(130, 200)
        .At(400, 125)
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

// The pause button is switched off and a hidden target lies in its place; the three clocks are traps.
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
    w.Piece(3)
        .Under(Parent::PauseHomeButton)
        .Name("MinusOne")
        .Size(250, 250)
        .At(0, 0)
        .TapReport()
        .NoSprite()
        .Show();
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

}  // namespace level_rows
