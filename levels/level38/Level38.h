#pragma once
// Level 38: a traffic light has lost its colours. Its lamps are painted back from the top down:
// red, then yellow, then green, each pot dragged onto it; one second after the green the level is
// won. A pot let go beside the light, in the wrong order, or blue or purple loses. The level
// controller sits on the level group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel38.cpp builds the scene.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level38PaintController;
class Level38PaintsController;

class Level38Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level38PaintsController* paintsController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the lamps dark, every pot on its marker. Taking the group off
    // calls off a win still pending, so a loss in the second after the green leaves no win behind.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// One paint pot: dragged and let go, it goes back to its marker whatever happens; let go on the
// traffic light it applies its paint, anywhere else the level is lost. It sits on its `paint`.
class Level38PaintController : public engine::Behaviour {
  public:
    Level38Controller* level38Controller = nullptr;
    Level38PaintsController* paintsController = nullptr;
    engine::GameObject* picture = nullptr;   // the traffic light: the drop target
    engine::GameObject* paint = nullptr;     // the pot that is dragged
    engine::GameObject* paintRef = nullptr;  // the pot's start
    int index = 0;                           // 0 red, 1 yellow, 2 green; 3 and up a wrong colour

    // The pot back on its marker.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// The order checker: the paint numbers applied so far must be the start of "012"; each right one
// lights its lamp, and the win is due one second after the third. It sits on the object named after
// it and takes no pointer events.
class Level38PaintsController : public engine::Behaviour {
  public:
    static constexpr const char* kWin = "win";
    static constexpr float kWinDelay = 1;

    Level38Controller* level38Controller = nullptr;
    std::vector<engine::GameObject*> colors;      // colors[i]: the lamp lit by paint i
    std::vector<Level38PaintController*> paints;  // every pot, the wrong colours included

    // Nothing applied: every lamp dark, every pot on its marker.
    void reset();
    // Paint `index` dropped on the light.
    void paint(int index);

    const std::string& applied() const { return currentCode; }

  private:
    void scheduleWinWhenDone();

    const std::string code = "012";
    std::string currentCode;
};

// Level 38's scene: a street corner with an empty traffic light in the middle, its three lamps
// (red top, yellow middle, green bottom) dark until painted; five paint pots around it, red,
// yellow and green among a blue and a purple.
void BuildLevel38(const level_kit::GroupBuild& build);
