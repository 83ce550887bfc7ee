#pragma once
// Level 55: the dog is too lazy to walk, so the kennel goes to the dog: drag it left along the path
// until its door reaches the dog, before the bomb goes off. The level controller sits on the level
// group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel55.cpp builds the scene.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/LevelKit.h"
#include "levels/protocol/Countdown.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level55DogController;
class Level55KennelController;

class Level55Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level55DogController* dogController = nullptr;
    Level55KennelController* kennelController = nullptr;
    levels::Bomb* bombController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the dog and the kennel back at their places, the bomb back at 15.
    void OnEnable() override;
    // Play off and the bomb's countdown called off, so it never reports for a level off the screen.
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The lazy dog: pulled, it leans a little towards the finger and no further, and springs back when
// let go; it never reports anything. It sits on `dog`, whose collider takes the presses.
class Level55DogController : public engine::Behaviour {
  public:
    static constexpr float kLean = 0.3f;  // how far it gives, world units, either way

    Level55Controller* level55Controller = nullptr;
    engine::GameObject* dog = nullptr;
    engine::GameObject* dogRef = nullptr;  // where it lies
    bool canDrag = false;

    // Back in its place, waiting for a press.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// The kennel: dragged, it slides along the path only (the finger may wander up and down), and the
// level is won in the drag frame in which its door reaches the dog. It sits on `kennel`, whose
// collider takes the presses.
class Level55KennelController : public engine::Behaviour {
  public:
    Level55Controller* level55Controller = nullptr;
    engine::GameObject* kennel = nullptr;
    engine::GameObject* kennelRef = nullptr;       // the kennel's place at the far end of the path
    engine::GameObject* kennelRefFinal = nullptr;  // its x is the finish: the door over the dog
    bool canDrag = false;  // set by a press, cleared only by reset: letting go does not end the run

    // Back at the far end, waiting for a press.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;

  private:
    levels::PointerDrag drag;
};

// Level 55's scene: a meadow with a path, the dog lying at its left end, its kennel at the right
// end, and a bomb counting down from 15.
void BuildLevel55(const level_kit::GroupBuild& build);
