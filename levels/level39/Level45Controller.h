#pragma once
// Level 39, the sweet machine: drop the coin in its slot and the tray opens with a lollipop in it;
// tap the lollipop. The machine's two selection buttons only look like the way to a treat: they
// lose. The level controller sits on the level group's object; it holds the play flag and reports
// the outcome.
#include "engine/core/Behaviour.h"
#include "levels/protocol/PlayFlag.h"

class GameController;
class Level45TouchController;
class Level45RectLeftController;
class Level45RectRightController;

class Level45Controller : public engine::Behaviour {
  public:
    GameController* gameController = nullptr;
    Level45TouchController* touchController = nullptr;
    Level45RectLeftController* rectLeftController = nullptr;
    Level45RectRightController* rectRightController = nullptr;

    bool canPlay() const { return m_play.canPlay(); }
    void win() { m_play.Win(gameController); }
    void lose() { m_play.Lose(*this, gameController); }
    void stop() { m_play.Stop(*this); }
    void play() { m_play.Play(); }

    // The activation step: play on, the coin on its marker, the screen dark, the tray shut.
    void OnEnable() override;
    void OnDisable() override;

  private:
    levels::PlayFlag m_play;
};
