#pragma once
// Level 72: a ball too big for its hoop, which only looks small because it is far off. The ball
// shrinks as it is dragged up the court, away from the player, and fits by the time it reaches the
// hoop. The level controller sits on the level group's object; it holds the play flag and reports
// the outcome. Its child behaviours follow the controller; BuildLevel72.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level72CirclesController;

class Level72Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level72CirclesController* circlesController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the ball back at the near end of the court at its full size.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The ball and the hoop of level 72, and the court's depth between them. The ball's size follows
// how far up the court it is: its start size (`initSize`'s scale) at `initSize`'s height, the size
// that fits the hoop (`shrinkTowards`'s scale) from `shrinkTowards`'s height on, in a straight line
// between. It sits on the object named after it.
class Level72CirclesController : public engine::Behaviour {
  public:
    engine::GameObject* circle1 = nullptr;        // the ball, dragged by its Level72ControllerWin
    engine::GameObject* circle2 = nullptr;        // the hoop and its net: the ball let go in it scores
    engine::GameObject* shrinkTowards = nullptr;  // the hoop's height; its scale is the ball's there
    engine::GameObject* initSize = nullptr;       // the ball's start; its scale is the ball's there

    // The ball back on its start marker, at its start size.
    void reset();
    // The ball sized for the height it is at.
    void SizeForDepth();
    // The ball's centre is inside the hoop's net.
    bool InHoop() const;
};

// The court and the hoop's backboard behind the ball: a tap on them loses. It sits on the object
// named after it.
class Level72ControllerLose : public engine::Behaviour {
  public:
    Level72Controller* level72Controller = nullptr;

    void OnMouseUp() override;
};

// The ball: dragged, it shrinks as it goes up the court; let go in the hoop it wins, let go
// anywhere else it loses (and goes back to its start). It sits on `circle1`.
class Level72ControllerWin : public engine::Behaviour {
  public:
    Level72Controller* level72Controller = nullptr;
    Level72CirclesController* circles = nullptr;
    levels::PointerDrag drag;

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};

// Level 72's scene: a play court seen from one end, the hoop on its backboard at the far end, and
// on the near end a big basketball.
void BuildLevel72(const level_kit::GroupBuild& build);
