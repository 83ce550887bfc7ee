#pragma once
// The code of level 15's box: it keeps the pattern the buttons show, one character per button ("0"
// black, "1" red), checks it when the open button is let go, and opens the box for the right one.
// It sits on the object named after it (not on the box, which is switched off once it opens).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Level15Controller;
class Level15ButtonController;

class Level15ButtonsController : public engine::Behaviour {
  public:
    static constexpr float kWinDelay = 1;  // the open box is shown this long before the win

    Level15Controller* level15Controller = nullptr;
    engine::GameObject* box = nullptr;      // closed
    engine::GameObject* boxOpen = nullptr;  // opened, its treasure showing
    engine::GameObject* buttons = nullptr;  // holds the row of code buttons
    std::vector<Level15ButtonController*> buttonsRB;

    Level15ButtonsController();

    // The character at `index` becomes the digit of `value`; the others stay.
    void updateCode(int index, int value);
    // The right pattern opens the box and the win follows 1 s later; any other loses.
    void checkCode();
    // Reports the win; called by name, "win", a second after the box opened.
    void win();
    bool canPlay() const;
    // "00000", the box closed, the row shown, every button black.
    void reset();

    // The pattern on the buttons now.
    const std::string& pattern() const { return currentCode; }

  private:
    std::string code = "10100";
    std::string currentCode = "00000";
};
