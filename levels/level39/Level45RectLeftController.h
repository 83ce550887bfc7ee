#pragma once
// The machine's screen: dark until it thanks the player, 2 s after the tray opens. Its two lines
// are scene texts drawn over the screen's sprite. It sits on the object named after it, which is
// active whenever the level is, so the texts are ordered before the screen is ever shown.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class WorldText;
}

class Level45RectLeftController : public engine::Behaviour {
  public:
    static constexpr int kTextOrder = 5;  // above the screen and the coin carried over it

    engine::GameObject* rectLeft = nullptr;  // the lit screen
    engine::WorldText* textMesh1 = nullptr;  // its first line
    engine::WorldText* textMesh2 = nullptr;  // its second line

    // The screen dark.
    void reset();

    // Both lines drawn above the screen.
    void Start() override;
};
