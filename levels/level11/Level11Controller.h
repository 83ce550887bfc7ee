#pragma once
// Level 11: four vegetables are buried with only their leaves showing; an upward swipe pulls one
// out. The carrot (id 3) wins, any other loses. The level controller sits on the level group's
// object; it holds the play flag and reports the outcome.
#include <vector>

#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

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
