#pragma once
// The countdown of the timed levels: a number on a world text that goes down by one every second,
// run by its owner behaviour's delayed calls, so that taking the level's group off (which calls off
// the delayed calls of every behaviour of the group) stops it. The owner holds one as a value member
// and the level's build says where it shows and whom it tells:
//
//     number.countdown = {.from = 8, .text = &text, .counts = [&controller] { return controller.canPlay(); },
//                         .atZero = [&controller] { controller.lose(); }};
//     void reset() { countdown.Reset(*this); }  // from the level controller's activation step
//     void stop() { countdown.Stop(*this); }    // a win calls the rest of the count off
#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class WorldText;
}

namespace levels {

struct Countdown {
    static constexpr const char* kTick = "countDown";  // the owner's operation that each second runs

    int from = 15;
    engine::WorldText* text = nullptr;  // where the count shows
    // Whether this second counts: while it says no (play off) the count holds. None: every second
    // counts, whatever the play flag says.
    std::function<bool()> counts;
    std::function<void()> atZero;  // the count has reached 0; the ticks are called off by then
    int count = from;              // what the text shows

    // Every delayed call of `owner` off, the count back at `from` and shown, and a tick due every
    // second from a second from now.
    void Reset(engine::Behaviour& owner);
    // Every delayed call of `owner` off: the count holds where it is.
    static void Stop(engine::Behaviour& owner) { owner.CancelInvoke(); }
    // One second gone: one less if it counts; at 0 the ticks end and atZero is told.
    void Tick(engine::Behaviour& owner);
};

// The bomb of levels 48, 55, 59 and 65: its countdown starts again at each activation of the level
// and the level is lost when it reads 0. It sits on the bomb object; the count shows on a text
// under it.
class Bomb : public engine::Behaviour {
  public:
    Countdown countdown;

    // The countdown from the start as soon as the bomb is first activated.
    void Awake() override { reset(); }
    void reset() { countdown.Reset(*this); }
    void stop() { Countdown::Stop(*this); }
};

}  // namespace levels
