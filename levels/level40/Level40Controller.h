#pragma once
// Level 40: the girl cannot see the stars she stands in front of. Drop the binoculars on her: she
// sits down to look up and the two stars behind her show; tap both. The level controller sits on
// the level group's object; it holds the play flag and reports the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level40Binocular;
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
