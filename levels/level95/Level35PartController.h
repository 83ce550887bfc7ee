#pragma once
// One loose piece of the puzzle: let go on its own slot it shows there and is counted; let go
// anywhere else, another piece's slot included, it goes back and the level is lost. It sits on the
// piece, `parts[i]`, whose collider takes the presses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level35Controller;
class Level35PuzzleController;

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
