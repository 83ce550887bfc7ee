#pragma once
// Level 33: aim by dragging the target onto the duck, where it shows in place, then shoot by tapping
// the duck. The level controller sits on the level group's object; it holds the play flag and
// reports the outcome.
// Its child behaviours follow the controller; BuildLevel33.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level33TargetController;

class Level33Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level33TargetController* targetController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the target back on its marker and none on the duck.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// Tapping the duck shoots: with the crosshair on it the level is won, before aiming it is a loss.
// It sits on `duck`.
class Level33DuckController : public engine::Behaviour {
  public:
    Level33Controller* level33Controller = nullptr;
    engine::GameObject* targetFinal = nullptr;  // the crosshair on the duck (`targetRefFinal`)

    void OnMouseUp() override;
};

// The target (a crosshair): dropped with its centre on the duck it shows in place on the duck; let
// go anywhere else it goes back to its marker and the level is lost. It sits on `target`, whose
// collider takes the presses.
class Level33TargetController : public engine::Behaviour {
  public:
    Level33Controller* level33Controller = nullptr;
    engine::GameObject* target = nullptr;          // the crosshair that is dragged
    engine::GameObject* targetRef = nullptr;       // its start
    engine::GameObject* targetRefFinal = nullptr;  // the crosshair on the duck, shown by its tint
    engine::GameObject* duck = nullptr;            // the drop target: the box of its sprite

    // None on the duck, the crosshair back on its marker and shown.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// Level 33's scene: a pond among reeds with a duck swimming on it, the crosshair to drag on its
// marker at the bank, and the crosshair shown on the duck once it is aimed.
void BuildLevel33(const level_kit::GroupBuild& build);
