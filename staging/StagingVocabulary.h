#pragma once
// The words that level set-ups and check-outs are written in, so that each level's row reads as it
// is designed:
//
//     Piece(0).Under(Parent::QuestionText).Name("MinusOne").Size(200, 100).At(225, -55).TapReport().Show();
//     Piece(1).Under(Parent::AnswerContainer).Show().Size(150, 150).At(225, 0).TapReport().Sprite(1).Entry();
//     Group(3);
//
// and, when the level is won:
//
//     ButtonOff(0); Hide(0); ButtonOff(1); Exit(1);
//
// Every word acts on the level staging's piece pool and answer buttons; a word for a piece or group
// that does not exist (an empty pool slot, a sprite index past the list) does nothing.
#include <cstddef>
#include <string>

#include "engine/core/Math.h"

class LevelsController;

namespace engine {
class GameObject;
}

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

// One piece of the pool, set up word by word in the order written.
class PieceSetUp {
public:
    PieceSetUp(LevelsController& staging, std::size_t piece) : m_staging(staging), m_piece(piece) {}

    PieceSetUp& Under(Parent parent);             // re-parented without keeping its world position
    PieceSetUp& Name(const std::string& name);    // the name that OnAnswerClick judges
    PieceSetUp& Size(float width, float height);  // canvas units
    PieceSetUp& At(float x, float y);             // anchored position in the parent's space
    PieceSetUp& Show();
    PieceSetUp& Sprite(std::size_t index);  // entry of the sprite list
    PieceSetUp& NoSprite();
    PieceSetUp& Entry();  // the piece comes into view
    PieceSetUp& Idle();   // back to the unseen resting pose
    PieceSetUp& TapReport();   // a tap reports the piece to OnAnswerClick
    PieceSetUp& TapRestart();  // a tap restarts the application
    PieceSetUp& Drag();        // draggable: its drag behaviour and collider on
    PieceSetUp& Collider();    // its collider only
    PieceSetUp& NoHits();      // taps pass through it to what lies below
    PieceSetUp& Colour(float r, float g, float b);

    engine::GameObject* object() const;

private:
    LevelsController& m_staging;
    std::size_t m_piece;
};

// The words of a set-up and check-out, bound to one level staging.
class Vocabulary {
public:
    explicit Vocabulary(LevelsController& staging) : m_staging(staging) {}

    PieceSetUp Piece(std::size_t piece) { return {m_staging, piece}; }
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

    engine::GameObject* ParentObject(Parent parent) const;

private:
    LevelsController& m_staging;
};

}  // namespace staging
