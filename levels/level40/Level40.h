#pragma once
// Level 40: the girl cannot see the stars she stands in front of. Drop the binoculars on her: she
// sits down to look up and the two stars behind her show; tap both. The level controller sits on
// the level group's object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel40.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level40Binocular;
class Level40StarController;
class Level40StarsController;

class Level40Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level40Binocular* binocularController = nullptr;
    Level40StarsController* starsController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the binoculars on the grass and the girl standing, every star
    // shown and none counted.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// The binoculars: dropped on the standing girl they replace her by the girl sitting aside with them
// at her eyes, which uncovers the stars; let go anywhere else they go back to the grass and the
// level is lost. It sits on `binoculars`, whose collider takes the presses.
class Level40Binocular : public engine::Behaviour {
  public:
    Level40Controller* level40Controller = nullptr;
    engine::GameObject* person = nullptr;         // the standing girl: the drop target, box of its sprite
    engine::GameObject* person2 = nullptr;        // the girl sitting with the binoculars
    engine::GameObject* binoculars = nullptr;     // what is dragged
    engine::GameObject* binocularsRef = nullptr;  // the binoculars' start

    // The binoculars shown on their marker, the girl standing.
    void reset();

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  private:
    levels::PointerDrag drag;
};

// One star: tapped, it goes out and is counted. It sits on `star`, whose collider takes the taps.
class Level40StarController : public engine::Behaviour {
  public:
    Level40Controller* level40Controller = nullptr;
    Level40StarsController* starsController = nullptr;
    engine::GameObject* star = nullptr;

    // The star shown.
    void reset();

    void OnMouseUp() override;
};

// Counts the stars tapped since the level was staged: the second one wins. It sits on the object
// named after it.
class Level40StarsController : public engine::Behaviour {
  public:
    Level40Controller* level40Controller = nullptr;
    std::vector<Level40StarController*> starControllers;  // every star of the level
    int count = 0;

    // None counted, every star shown.
    void reset();
    // One more star tapped; exactly two win.
    void incCount();
};

// The moon: it is no star, and tapping it loses. It sits on the object named after it.
class Level40WrongController : public engine::Behaviour {
  public:
    Level40Controller* level40Controller = nullptr;

    void OnMouseUp() override;
};

// Level 40's scene: a night meadow, the moon (a losing tap), two small stars hidden behind the
// standing girl, the girl sitting with the binoculars (hidden until they reach her) and the
// binoculars on the grass.
void BuildLevel40(const level_kit::GroupBuild& build);
