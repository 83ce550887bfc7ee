#pragma once
// The puzzle, level 95 and the game's finale: put the snail-race picture back together, then tap
// the star with the number of snails past the finish line. Its classes carry the number 35, the
// puzzle's own; the controller sits on level 95's group object, holds the play flag and reports.
// Its child behaviours follow the controller; BuildLevel95.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level35PuzzleController;

class Level35Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level35PuzzleController* puzzleController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the puzzle back to its one piece in place, the stars hidden.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// One numbered star, shown once the picture is whole: the star with the number of snails past the
// finish line (id 4) wins, any other loses. It sits on the star, under `colliders`.
class Level35ClickOnAnswer : public engine::Behaviour {
  public:
    static constexpr int kRightId = 4;

    Level35Controller* level35Controller = nullptr;
    int id = 0;  // the number on the star

    void OnMouseUp() override;
};

// One loose piece of the puzzle: let go on its own slot it shows there and is counted; let go
// anywhere else, another piece's slot included, it goes back and the level is lost. It sits on the
// piece, `parts[i]`, whose collider takes the presses.
class Level35PartController : public engine::Behaviour {
  public:
    Level35Controller* level35Controller = nullptr;
    Level35PuzzleController* puzzleController = nullptr;
    engine::GameObject* finalPart = nullptr;  // its slot: the drop target, shown by tint once the piece is in
    engine::GameObject* part = nullptr;       // the piece that is dragged
    engine::GameObject* partRef = nullptr;    // its start beside the frame

    // The piece back on its marker (whether it is shown is the puzzle's business).
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// The puzzle as a whole: the six pieces, their six slots in the frame, and the answer stars shown
// once the picture is whole. parts[i] (i from 0 to 4) is a loose piece whose slot is finalParts[i + 1];
// the last entry of parts is the piece that starts in place, and finalParts[0] is its slot, shown
// from the start. It sits on the level group's object, beside the controller.
class Level35PuzzleController : public engine::Behaviour {
  public:
    std::vector<engine::GameObject*> parts;
    std::vector<engine::GameObject*> finalParts;
    engine::GameObject* colliders = nullptr;  // holds the answer stars; hidden until the picture is whole

    // One piece in place: the stars hidden, every loose piece back on its marker and shown, every
    // slot but the first empty.
    void reset();
    // One more piece in place; with the picture whole, the stars come out.
    void incCount();

    int count() const { return m_count; }

  private:
    int m_count = 1;
};

// Level 95's scene, the puzzle: a frame for a six-piece picture of a snail race with one piece in
// place, the five loose pieces around it, and four numbered stars, hidden until the picture is whole.
void BuildLevel95(const level_kit::GroupBuild& build);
