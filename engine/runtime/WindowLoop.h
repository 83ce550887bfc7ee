#pragma once
// The game shown in a window, one frame per call: events, a step of real time, the frame presented
// when it changed. A desktop runs `while (loop.Frame()) {}`; a browser calls Frame(Wait::Never) once
// per animation frame, since it paces the frames itself and must never be blocked.
//
// A still screen costs almost nothing: once a frame changed nothing on screen and the scene has
// nothing due for a while (Scene::NextDueTime), the loop stops stepping. It sleeps until an event
// comes or the next timed sequence or delayed call falls due (at most kLongestSleep), then moves
// game time over the span slept and steps on, so timers keep real time as if every frame had run.
#include <chrono>
#include <memory>

#include "engine/runtime/Backend.h"

namespace engine {

class Runtime;

class WindowLoop {
  public:
    enum class Wait {
        UntilDue,  // waits for events until the next frame is due
        Never,     // handles the events there are and steps at once
    };

    explicit WindowLoop(Runtime& runtime);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Opens the window through the runtime's backend and sizes the display to it. False, said on
    // stderr, when there is no window to be had.
    bool Open();
    // One turn: handles events (waiting for them as `wait` says), steps the game by the real time since
    // the last step, presents the frame if it changed and reaps finished launches. A turn woken by an
    // event before its frame is due only handles the event. False once the game wants to quit.
    bool Frame(Wait wait = Wait::UntilDue);

    Window* window() { return m_window.get(); }
    // True while the screen is still and the loop sleeps between steps.
    bool still() const { return m_still; }
    // The first screen has settled (Window::FirstScreenSettled has been called).
    bool settled() const { return m_settled; }
    // While still: the real seconds from now until the scene has something due (infinite when nothing
    // is), for a caller that sleeps by itself (a browser page): nothing needs a step before then but an
    // event.
    double secondsUntilDue() const;
    // The longest a still loop goes without a step (it also reaps finished launches then).
    static constexpr double kLongestSleep = 0.5;
    // A first screen may open with an intro: it has settled once the loop is still this long after start.
    static constexpr double kFirstScreenSeconds = 3.0;

  private:
    using Clock = std::chrono::steady_clock;

    Runtime& m_runtime;
    std::unique_ptr<Window> m_window;
    Clock::time_point m_last;  // when the game was last stepped
    bool m_still = false;
    bool m_shown = false;           // a first frame has been presented
    bool m_firstFrameDone = false;  // what waited for it was done, in the frame after it
    bool m_settled = false;         // the screen has been still once
    double m_untilDue = 0;          // while still: game seconds from m_last to the scene's next due time
};

}  // namespace engine
