#pragma once
// The words that level set-ups and check-outs are written in, so that each level's row reads as it
// is designed:
//
//     Piece(0).Under(Parent::QuestionText).Name("MinusOne").OverWord(Shown::Question,
//     "mouse").TapReport().Show(); Piece(1).Under(Parent::AnswerContainer).Show().Size(150, 150).At(225,
//     0).TapReport().Sprite(1).Entry(); Group(3);
//
// and, when the level is won:
//
//     ButtonOff(0); Hide(0); ButtonOff(1); Exit(1);
//
// Every word acts on the level staging's piece pool and answer buttons; a word for a piece or group
// that does not exist (an empty pool slot, a sprite index past the list) does nothing, and is
// remembered in missing() so that a test over every row can catch it.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class LevelsController;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace staging {

// The places a piece can be put under.
enum class Parent {
    AnswerContainer,
    TopContainer,
    NumberContainer,
    QuestionText,
    Snail,
    SolutionText,
    CheckpointNotice,
    PauseHomeButton,
};

// The timed sequences a row starts and stops; each runs under its own name, so that leaving or
// restaging its level ends it.
enum class Sequence {
    LevelSixtyTwo,     // five quiet seconds win
    LevelSeventyFive,  // a red highlight runs across the answers
    CloseGameOver,     // the fake game over closes
    Woof,              // the puppy jumps 1 to 3 times
    LevelThirtyTwoA,   // level 26: the ring completes the row and wins
    LevelThirtyTwoB,   // level 26: the ring goes back and loses
};

// The texts of the game screen a hidden target can lie over.
enum class Shown {
    Question,
    FirstAnswer,
    SecondAnswer,
    ThirdAnswer,
    FourAnswer,
    Solution,  // the hint's text in the solution pop-up
    Lives,     // the 999+ beside the heart
};

// What a tap on an answer button does instead of reporting it.
enum class Tap {
    RestartApplication,
    QuitApplication,
    FakeGameOver,  // level 56's game over, which closes by itself
};

// One piece of the pool, set up word by word in the order written.
class Vocabulary;
class PieceSetUp {
  public:
    PieceSetUp(Vocabulary& words, std::size_t piece);

    PieceSetUp& Under(Parent parent);             // re-parented without keeping its world position
    PieceSetUp& Name(const std::string& name);    // the name that OnAnswerClick judges
    PieceSetUp& Size(float width, float height);  // canvas units
    PieceSetUp& At(float x, float y);             // anchored position in the parent's space
    // The piece lies over a word of a text as the text is drawn, and keeps to it when the font, the
    // size, the box or the text change: its size and place are the word's box, in whatever parent it
    // is under. `word` is written as the text prints it (a word, a few words, or the first letters of
    // one) and is found where it begins a word, the `occurrence`-th time from 0. Under, Size and At
    // end it.
    PieceSetUp& OverWord(Shown text, std::string word, int occurrence = 0);
    // The same over the whole text as drawn, every line of it.
    PieceSetUp& OverText(Shown text);
    // The piece takes its parent's rectangle: a hidden target the size of the button or badge it
    // lies on.
    PieceSetUp& SizeOfParent();
    PieceSetUp& Show();
    PieceSetUp& Sprite(std::size_t index);  // entry of the sprite list
    PieceSetUp& NoSprite();
    PieceSetUp& Entry();  // the piece comes into view
    PieceSetUp& Idle();   // back to the unseen resting pose
    // A piece that takes input catches the taps over its rectangle (a later NoHits lets them through
    // again); one that takes none lets them through to what lies below once the row is done.
    PieceSetUp& TapReport();  // a tap reports the piece to OnAnswerClick
    PieceSetUp& Drag();       // draggable: its drag behaviour and collider on
    PieceSetUp& Collider();   // its collider only
    PieceSetUp& NoHits();     // taps pass through it to what lies below
    PieceSetUp& CatchHits();  // it takes taps over its rectangle again
    PieceSetUp& Colour(float r, float g, float b);

    engine::GameObject* object() const;

  private:
    // The piece, or null when there is none; `word` is remembered as missing then.
    engine::GameObject* Use(const char* word);
    void ReleaseCover();  // the piece stops following a word

    Vocabulary& m_words;
    LevelsController& m_staging;
    std::size_t m_piece;
};

// The words of a set-up and check-out, bound to one level staging.
class Vocabulary {
  public:
    explicit Vocabulary(LevelsController& staging) : m_staging(staging) {}

    PieceSetUp Piece(std::size_t piece) { return {*this, piece}; }
    void Group(std::size_t group);     // activates level group `group`
    void GroupOff(std::size_t group);  // deactivates it

    void Exit(std::size_t piece);       // leaves with its animation, which hides it at the end
    void Hide(std::size_t piece);       // deactivated at once
    void ButtonOff(std::size_t piece);  // not interactable, no listeners
    void DragOff(std::size_t piece);
    void ColliderOff(std::size_t piece);
    // Answer buttons first..last (0 to 3) lose every listener and get the standard one back.
    void StandardAnswerListeners(std::size_t first, std::size_t last);
    void StandardAnswerNames();

    // The answer buttons and texts, for rows that change the printed answers.
    void RenameAnswer(std::size_t answer, const std::string& name);
    void AnswerImagesWhite();
    void AnswerFontSize(std::size_t answer, float size);
    void DefaultAnswerFontSizes();  // the size the scene gives every caption
    void AnswerCaptionColour(std::size_t answer, engine::Color color);
    void DefaultAnswerCaptionColours();  // the colour the scene gives every caption
    void RemoveAnswerListeners(std::size_t first, std::size_t last);
    void AnswerListener(std::size_t answer, Tap tap);
    void TintAnswer(std::size_t answer, engine::Color color);
    void RotateQuestion(engine::Vec3 eulerAngles);
    void RotateAnswers(engine::Vec3 eulerAngles);

    // The rest of the game screen that a few rows change.
    void ShowAzulesText(bool shown);
    void ShowNumberBorder(bool shown);
    void PauseHomeButtonInteractable(bool interactable);
    void ClosePausePopUp();
    void CloseSolutionPopUp();
    void GameOver(bool open);  // the game-over screen, for a fake game over
    void CheckpointNotice();   // the checkpoint notice pops up
    void LevelNumberShows(const std::string& text);
    bool SentToBackground() const;  // the game went to the background during level 64
    void ForgetSentToBackground();
    void Latch(bool armed);  // the one-shot latch of the drag checks of levels 23 and 26

    // The timed sequences and delayed operations of the level.
    void Start(Sequence sequence);
    void Stop(Sequence sequence);
    void Invoke(const char* operation, float seconds);  // a delayed operation of level staging
    void ResetPieces();                                 // the pieces and the screen back at rest

    // What the per-step checks look at and do.
    bool PieceInside(std::size_t inner, std::size_t outer) const;  // inner's position in outer's collider
    bool Latched() const;
    bool DragEnded() const;
    bool InAnimatorState(std::size_t piece, const char* state) const;
    void Trigger(std::size_t piece, const char* trigger);
    void Report(std::size_t piece);  // the piece's current name is judged as an answer
    void Answer(int code);           // judged as this answer code
    bool BackKeyDown() const;        // the back key went down in this step

    engine::GameObject* ParentObject(Parent parent) const;
    const engine::Text* TextOf(Shown text) const;

    // The words that named something that is not there, e.g. "Sprite(63) of piece 1".
    const std::vector<std::string>& missing() const { return m_missing; }
    void Missing(std::string what) { m_missing.push_back(std::move(what)); }

  private:
    friend class PieceSetUp;
    LevelsController& staging() { return m_staging; }
    engine::GameObject* Use(std::size_t piece, const char* word);

    LevelsController& m_staging;
    std::vector<std::string> m_missing;
};

}  // namespace staging
