// The answer buttons as one value: every operation keeps to the four slots, whatever index a
// staging row or sequence hands it, and the standard listeners report the button's own answer.
#include <gtest/gtest.h>

#include "flow/AnswerButtons.h"
#include "flow/GameController.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

TEST(AnswerButtons, IndicesPastTheFourthButtonChangeNothing) {
    GameHarness h;
    h.StartGame();
    AnswerButtons& answers = h.game().m_answers;
    const float third = answers._answerTexts[2]->fontSize;  // level 1 enlarges it
    answers.Rename(4, "AnswerZero");
    answers.Tint(4, {1, 0, 0, 1});
    answers.FontSize(9, 110);
    answers.AddListener(4, [] { ADD_FAILURE() << "a listener on no button"; });
    answers.RemoveListeners(3, 9);
    answers.StandardListeners(2, 9);
    for (std::size_t i = 0; i < AnswerButtons::kSlots; ++i) {
        EXPECT_EQ(answers._answerObjects[i]->name(), AnswerButtons::kNames[i]);
        EXPECT_EQ(answers._answerImage[i]->color, engine::Color::White());
        EXPECT_EQ(answers._answerTexts[i]->fontSize, i == 2 ? third : answers.restingFontSize);
        EXPECT_EQ(answers._answerButton[i]->listenerCount(), 1u) << "button " << i;
    }
}

// A renamed answer reports its new name: the listener reads the object when the tap comes.
TEST(AnswerButtons, StandardListenersReportTheirOwnAnswerUnderItsCurrentName) {
    GameHarness h;
    h.StartGame();
    AnswerButtons& answers = h.game().m_answers;
    answers.RemoveListeners(0, 3);
    answers.StandardListeners(0, 1);
    EXPECT_EQ(answers._answerButton[2]->listenerCount(), 0u);
    h.Run("tap ThirdAnswer\nexpect sound none");
    answers.Rename(1, "AnswerZero");
    h.Run("tap AnswerZero\nexpect sound errorSound\nwait 1");  // level 1 is won by its first answer
    answers.RestoreNames();
    h.Run("tap FirstAnswer\nexpect sound nextLevelSound");
}
