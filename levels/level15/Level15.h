#pragma once
// Level 15: a box locked by a row of five buttons, each black or red. With buttons 1 and 3 red and
// the rest black, the open button opens it and the level is won a second later; a wrong pattern or
// the reset button loses. The level controller sits on the level group's object; it holds the play
// flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel15.cpp builds the scene.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level15ButtonController;
class Level15ButtonsController;

class Level15Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level15ButtonsController* buttonsController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the box closed and every button black.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// One code button of level 15: a tap turns it from black to red or back, and the pattern follows.
// It sits on the button (named after its place in `buttonsRB`), above its two looks.
class Level15ButtonController : public engine::Behaviour {
  public:
    Level15ButtonsController* buttonsController = nullptr;
    engine::GameObject* buttonBlack = nullptr;
    engine::GameObject* buttonRed = nullptr;
    int index = 0;  // its character in the pattern, 0 to 4 from the left (printed 1 to 5)

    // Black.
    void reset();
    bool isRed() const { return status != 0; }

    void OnMouseUp() override;

  private:
    int status = 0;  // 0 black, 1 red
};

// The code of level 15's box: it keeps the pattern the buttons show, one character per button ("0"
// black, "1" red), checks it when the open button is let go, and opens the box for the right one.
// It sits on the object named after it (not on the box, which is switched off once it opens).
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

// Level 15's open button: it goes down under the finger, and letting it go (anywhere) tries the
// pattern. It sits on the object named after it, above its two looks.
class Level15OpenController : public engine::Behaviour {
  public:
    Level15ButtonsController* buttonsController = nullptr;
    engine::GameObject* buttonOff = nullptr;  // up
    engine::GameObject* buttonOn = nullptr;   // pressed

    void OnMouseDown() override;
    void OnMouseUp() override;
};

// Level 15's reset button: letting it go always loses, which stages the box again closed with every
// button black. It sits on the object named after it, above its two looks.
class Level15ResetController : public engine::Behaviour {
  public:
    Level15Controller* level15Controller = nullptr;
    engine::GameObject* buttonOff = nullptr;  // up
    engine::GameObject* buttonOn = nullptr;   // pressed

    void OnMouseDown() override;
    void OnMouseUp() override;
};

// Level 15's scene: a treasure chest locked by a row of five numbered buttons (1 to 5, black until
// tapped), the open box with its treasure (hidden until the right pattern opens it), a green open
// button and an orange reset button beside it.
void BuildLevel15(const level_kit::GroupBuild& build);
