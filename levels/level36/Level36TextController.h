#pragma once
// The word under the shaver: dropped in Grandpa's speech bubble it wins; let go anywhere else it
// goes back to its marker and the level is lost. It sits on `text`, which the shaver covers until
// it glides away (the shaver's collider lies above the word's and takes the presses).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/protocol/PointerDrag.h"

class Level36Controller;

class Level36TextController : public engine::Behaviour {
  public:
    Level36Controller* level36Controller = nullptr;
    engine::GameObject* finalText = nullptr;  // the speech bubble: the drop target
    engine::GameObject* text = nullptr;       // the word that is dragged
    engine::GameObject* textRef = nullptr;    // the word's start

    // The word shown on its marker.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};
