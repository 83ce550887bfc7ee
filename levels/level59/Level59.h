#pragma once
// Level 59: pop bubbles whose values add up to 5.5, then press OK, before the bomb goes off. The
// level controller sits on the level group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel59.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/LevelKit.h"
#include "levels/protocol/Countdown.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level59BubblesController;
class Level59ClickOnBubble;

class Level59Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level59BubblesController* bubblesController = nullptr;
    levels::Bomb* bombController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, every bubble whole and the sum at 0, the bomb back at 15.
    void OnEnable() override;
    // Play off and the bomb's countdown called off, so it never reports for a level off the screen.
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The bubbles of level 59 as one group: it keeps the sum of the values tapped since the last reset.
// It sits on the object named after it.
class Level59BubblesController : public engine::Behaviour {
  public:
    std::vector<Level59ClickOnBubble*> bubbles;
    float count = 0;  // single precision: the bubble values are halves, so every sum is exact

    // The sum back to 0 and every bubble whole.
    void reset();
    void addBubble(float value) { count += value; }
    bool isCountOK() const { return count == 5.5f; }
};

// One bubble: a tap pops it and adds its value to the sum, and so does every further tap on what is
// left of it. It sits on the bubble's object, whose collider takes the presses; `bubbleOn` and
// `bubbleOff` are its two looks, and its value is written on it.
class Level59ClickOnBubble : public engine::Behaviour {
  public:
    Level59Controller* level59Controller = nullptr;
    Level59BubblesController* bubblesController = nullptr;
    engine::GameObject* bubbleOn = nullptr;   // the whole bubble
    engine::GameObject* bubbleOff = nullptr;  // the popped one
    float value = 0;

    // Whole again.
    void reset();

    void OnMouseUp() override;
};

// The OK button: tapped with the bubbles' sum at exactly 5.5 it wins, with any other sum it loses. It
// sits on the object named after it.
class Level59ClickOnOk : public engine::Behaviour {
  public:
    Level59Controller* level59Controller = nullptr;
    Level59BubblesController* bubblesController = nullptr;

    void OnMouseUp() override;
};

// Level 59's scene: six soap bubbles worth 0.5, 1, 1.5, 2, 2.5 and 3, an OK button, and a bomb
// counting down from 15.
void BuildLevel59(const level_kit::GroupBuild& build);
