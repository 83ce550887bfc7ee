#pragma once
// The puzzle as a whole: the six pieces, their six slots in the frame, and the answer stars shown
// once the picture is whole. parts[i] (i from 0 to 4) is a loose piece whose slot is finalParts[i + 1];
// the last entry of parts is the piece that starts in place, and finalParts[0] is its slot, shown
// from the start. It sits on the level group's object, beside the controller.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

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
