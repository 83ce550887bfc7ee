#pragma once
// Level 10: light the alpaca's lantern with the burning match, then tap the alpaca. The level
// controller sits on the level group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel10.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level10FlameDragController;

class Level10Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level10FlameDragController* flameDragController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the match back on its marker and the lantern dark.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The burning match: dragged onto the alpaca it lights the lantern; let go anywhere else it goes
// back to its marker and the level is lost. It sits on `flame`, whose collider takes the presses.
class Level10FlameDragController : public engine::Behaviour {
  public:
    Level10Controller* level10Controller = nullptr;
    engine::GameObject* flame = nullptr;     // the match that is dragged
    engine::GameObject* bigFlame = nullptr;  // the lit lantern, shown once the match reaches the alpaca
    engine::GameObject* alpaga = nullptr;    // the drop target: the box of its sprite
    engine::GameObject* flameRef = nullptr;  // the match's start

    // The match back on its marker and shown, the lantern dark.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// The bucket of water: tapping it always loses (water and flames do not mix). It sits on the object
// named after it.
class Level10FlameLoseController : public engine::Behaviour {
  public:
    Level10Controller* level10Controller = nullptr;

    void OnMouseUp() override;
};

// Tapping the alpaca: with its lantern lit it sets off home and the level is won; in the dark it
// is a loss. It sits on `alpaga`.
class Level10FlameWinController : public engine::Behaviour {
  public:
    Level10Controller* level10Controller = nullptr;
    engine::GameObject* bigFlame = nullptr;  // the lit lantern

    void OnMouseUp() override;
};

// Level 10's scene: a night sky, the alpaca with its dark lantern, the burning match on its marker,
// the lit lantern (hidden until the match reaches the alpaca) and a bucket of water that loses.
void BuildLevel10(const level_kit::GroupBuild& build);
