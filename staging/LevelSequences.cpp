// The scripted sequences and delayed operations of level staging: levels won by waiting, by
// watching, or by an effect that plays out over time.
#include <algorithm>

#include "catalogue/Level.h"
#include "engine/core/Scene.h"
#include "flow/GameController.h"
#include "staging/LevelsController.h"
#include "staging/StagingVocabulary.h"

namespace {
// Level 75's red answer: a red deep enough for its white caption to read (4.5:1).
constexpr engine::Color kDeepRed{0.78f, 0, 0, 1};
}  // namespace

void LevelsController::StartSequence(staging::Sequence sequence) {
    using staging::Sequence;
    const char* name = kLevelSequences[static_cast<std::size_t>(sequence)];
    switch (sequence) {
        case Sequence::LevelSixtyTwo:
            return StartCoroutine(name, LevelSixtyTwo());
        case Sequence::LevelSeventyFive:
            return StartCoroutine(name, LevelSeventyFive());
        case Sequence::CloseGameOver:
            return StartCoroutine(name, CloseGameOver());
        case Sequence::Woof:
            return StartCoroutine(name, Woof(scene().random().Range(1, 4)));
        case Sequence::LevelThirtyTwoA:
            return StartCoroutine(name, LevelThirtyTwoA());
        case Sequence::LevelThirtyTwoB:
            return StartCoroutine(name, LevelThirtyTwoB());
    }
}

void LevelsController::StopSequence(staging::Sequence sequence) {
    StopCoroutine(kLevelSequences[static_cast<std::size_t>(sequence)]);
}

engine::Routine LevelsController::LevelSixtyTwo() {
    co_await engine::Seconds(5);
    staging::Vocabulary(*this).Answer(-1);
}

// A red highlight runs across the answers, 0.12 s on each; the red one is the zero answer. Its
// caption turns white, and piece 0, a lit bulb, sits on its left end: a cue that is not a colour.
engine::Routine LevelsController::LevelSeventyFive() {
    staging::Vocabulary words(*this);
    const engine::Color ink = m_answers ? m_answers->restingCaptionColour : engine::Color::White();
    std::size_t highlighted = 0;
    for (;;) {
        const Level* level = m_gameController->CurrentLevel();
        if (!level || level->levelNumber != "75") co_return;
        for (std::size_t n = 0; n < AnswerButtons::kSlots; ++n) {
            const bool red = n == highlighted;
            words.RenameAnswer(n, red ? "AnswerZero" : "MinusOne");
            words.TintAnswer(n, red ? kDeepRed : engine::Color::White());
            words.AnswerCaptionColour(n, red ? engine::Color::White() : ink);
        }
        if (const engine::RectTransform* answer =
                m_answers ? m_answers->_answerTransform[highlighted] : nullptr) {
            const engine::Vec2 leftEnd =
                answer->anchoredPosition() - engine::Vec2{answer->sizeDelta.x / 2 - 52, 0};
            words.Piece(0).At(leftEnd.x, leftEnd.y);
        }
        highlighted = highlighted == 3 ? 0 : highlighted + 1;
        co_await engine::Seconds(0.12f);
    }
}

void LevelsController::LevelSeventyFour() { StartSequence(staging::Sequence::Woof); }

// Piece 1 jumps `times` times, each an arc high and slow enough to count, with a pause on the
// ground between jumps; then the answer in the position of the count wins.
engine::Routine LevelsController::Woof(int times) {
    staging::Vocabulary words(*this);
    co_await engine::Seconds(kWoofStart);
    for (int jumps = 0; jumps < times; ++jumps) {
        engine::RectTransform* puppy = _prefabTransforms[1];
        const engine::Vec2 ground = puppy ? puppy->anchoredPosition() : engine::Vec2{};
        for (float air = 0; air < kWoofAirTime;) {
            co_await engine::NextFrame();
            air = std::min(air + scene().time().Delta(), kWoofAirTime);
            const float up = air / kWoofAirTime;
            if (puppy) puppy->SetAnchoredPosition(ground + engine::Vec2{0, 4 * kWoofHeight * up * (1 - up)});
        }
        if (puppy) puppy->SetAnchoredPosition(ground);
        co_await engine::Seconds(kWoofRest);
    }
    words.RenameAnswer(static_cast<std::size_t>(times - 1), "AnswerZero");
}

void LevelsController::LevelFiftySix() {
    staging::Vocabulary(*this).GameOver(true);
    // One fake game over at a time, however many answers are tapped.
    StopSequence(staging::Sequence::CloseGameOver);
    StartSequence(staging::Sequence::CloseGameOver);
}

engine::Routine LevelsController::CloseGameOver() {
    staging::Vocabulary words(*this);
    co_await engine::Seconds(4);
    words.RemoveAnswerListeners(0, 3);
    words.GameOver(false);
    co_await engine::Seconds(1);
    words.Answer(0);
}

void LevelsController::LevelSeventySeven() { staging::Vocabulary(*this).CheckpointNotice(); }

void LevelsController::ChangePosition26() { staging::Vocabulary(*this).Piece(1).At(0, 0); }

// Level 26: the ring dropped into the bottom-middle square completes the row and wins.
engine::Routine LevelsController::LevelThirtyTwoA() {
    staging::Vocabulary words(*this);
    words.DragOff(1);
    for (std::size_t piece : {1u, 3u, 4u}) words.ColliderOff(piece);
    FireTrigger(2, "Entry");
    co_await engine::Seconds(0.6f);
    words.Report(1);
    co_await engine::NextFrame();
}

// Level 26: the ring dropped over the middle-right square goes back and loses.
engine::Routine LevelsController::LevelThirtyTwoB() {
    staging::Vocabulary words(*this);
    words.Piece(1).At(0, 0);
    words.DragOff(1);
    for (std::size_t piece : {1u, 3u, 4u}) words.ColliderOff(piece);
    words.Report(4);
    co_await engine::NextFrame();
}
