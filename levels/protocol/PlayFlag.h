#pragma once
// The play flag of a level controller and the reports that go with it: the part every interactive
// level shares. A level controller holds one as a value member and forwards its canPlay, win, lose,
// stop and play to it, so the flag changes nowhere else:
//
//     bool canPlay() const { return m_play.canPlay(); }
//     void win() { m_play.Win(gameController); }
//     void lose() { m_play.Lose(*this, gameController); }
//     void stop() { m_play.Stop(*this); }
//     void play() { m_play.Play(); }
//     void OnEnable() override { m_play.Activate([this] { flameDragController->reset(); }); }
//     void OnDisable() override { m_play.Deactivate(*this); }
//
// Every pointer handler of a child behaviour starts by asking its controller's canPlay() and does
// nothing when it is false. Movers do not ask: they run on their own motion flag.
#include <utility>

class GameController;

namespace engine {
class Behaviour;
}

namespace levels {

inline constexpr int kWonCode = -1;   // the trick is done
inline constexpr int kLostCode = -2;  // the trick failed
// A loss hands play back this long after the report, by the delayed call "play".
inline constexpr float kPlayDelay = 0.7f;
inline constexpr const char* kPlayOperation = "play";

class PlayFlag {
  public:
    bool canPlay() const { return m_canPlay; }

    // Flag false, then -1 reported. The outcome clears the level away: its group goes off inside the
    // report, and the flag stays false until the level is staged again.
    void Win(GameController* gameController);
    // Flag false, then -2 reported. Inside the report the stage is reset and the level staged again,
    // so the group goes off and on: the flag is true again and every piece is back on its marker
    // before this returns. Then "play" is due on the controller 0.7 s later; it only sets the flag.
    void Lose(engine::Behaviour& controller, GameController* gameController);
    // Flag false, nothing reported: a child has started a mover that decides the outcome later. The
    // controller's delayed calls are called off (its only one is "play"): a "play" still due from
    // an earlier loss would otherwise hand play back mid-glide.
    void Stop(engine::Behaviour& controller);
    void Play() { m_canPlay = true; }

    // The activation step, each time the level group goes on: flag true, then each child's reset in
    // the order given.
    template <class... Resets>
    void Activate(Resets&&... resets) {
        m_canPlay = true;
        (std::forward<Resets>(resets)(), ...);
    }
    // Each time the level group goes off (won, lost, left, or covered by a pop-up): flag false, and
    // every delayed call of the group's other behaviours is called off, so that nothing scheduled
    // for this staging of the level (a pending win, a reveal, a take-off) acts on the next one. The
    // controller's own "play" calls stay: they only set the flag, and a call that falls due while
    // the group is off is skipped.
    void Deactivate(engine::Behaviour& controller);

  private:
    bool m_canPlay = true;
};

}  // namespace levels
