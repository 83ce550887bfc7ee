#pragma once
// Level 11: four vegetables are buried with only their leaves showing; an upward swipe pulls one
// out. The carrot (id 3) wins, any other loses. The level controller sits on the level group's
// object; it holds the play flag and reports the outcome.
// Its child behaviours follow the controller; BuildLevel11.cpp builds the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "levels/LevelKit.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"

class GameController;
class Level11DragVegetable;

class Level11Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    std::vector<Level11DragVegetable*> vegetables;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, then every vegetable back on its marker, first to last.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};

// One buried vegetable: a swipe up of half a world unit on its leaves pulls it out of the ground.
// It rises 2.6 units above its marker, slowing as it nears the top, and only once it is up does the
// level hear the outcome: the carrot (id 3) wins, any other vegetable loses. It sits on the
// vegetable itself, whose collider takes the presses.
class Level11DragVegetable : public engine::Behaviour {
  public:
    static constexpr int kWinningId = 3;
    static constexpr float kSwipeRise = 0.5f;  // world units up, from the press
    static constexpr float kRise = 2.6f;       // how far above its marker it is pulled
    static constexpr float kArrival = 0.05f;   // the margin of the arrival test
    static constexpr float kSetInitPosDelay = 0.7f;

    Level11Controller* level11Controller = nullptr;
    engine::GameObject* vegetable = nullptr;     // the vegetable that rises
    engine::GameObject* vegetableRef = nullptr;  // its start, and the base of its rise
    int id = 0;

    // Back on its marker. Also called by name, "setInitPos", after a wrong vegetable's loss.
    void setInitPos();
    bool isMoving() const { return moving; }

    // Registered at construction: the level controller's activation step may reset this child
    // before the child itself has woken.
    Level11DragVegetable();
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void Update() override;
    // A rise never carries over into the next staging of the level.
    void OnDisable() override { moving = false; }

  private:
    levels::Swipe swipe;
    bool moving = false;
};

// Level 11's scene: a vegetable patch under a morning sky, four vegetables buried in a row with
// only their leaves above the soil (onion, radish, carrot, beetroot, left to right), each on its
// marker, and the soil in front of them that hides what lies below.
void BuildLevel11(const level_kit::GroupBuild& build);
