#include "engine/runtime/WindowLoop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace engine {

WindowLoop::WindowLoop(Runtime& runtime) : m_runtime(runtime) {}

WindowLoop::~WindowLoop() = default;

bool WindowLoop::Open() {
    const RuntimeOptions& options = m_runtime.options();
    WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.assetsDir = m_runtime.resources().assetsDir();
    settings.title = options.title;
    // The first screen and the one due after it, at the size asked for, so that their pictures are made
    // while the window opens rather than after.
    if (!options.fullscreen) {
        m_runtime.display().width = options.width;
        m_runtime.display().height = options.height;
        settings.firstLists.push_back(&m_runtime.BuildDrawList());
        if (const render::DrawList* upcoming = m_runtime.BuildUpcomingList())
            settings.firstLists.push_back(upcoming);
    }
    std::string error;
    m_window = m_runtime.backend().OpenWindow(settings, &error);
    if (!m_window) {
        LogMessage("cannot open a window: " + error + "\n(try --headless --screenshot 2 menu.png)");
        return false;
    }
    m_runtime.display().width = m_window->pixelWidth();
    m_runtime.display().height = m_window->pixelHeight();
    m_last = Clock::now();
    return true;
}

double WindowLoop::secondsUntilDue() const {
    return std::max(0.0, m_untilDue - std::chrono::duration<double>(Clock::now() - m_last).count());
}

bool WindowLoop::Frame(Wait wait) {
    Application& application = m_runtime.application();
    if (application.quitRequested()) return false;
    // What may wait for the first frame waits until it is on show: opening the sound card, writing the
    // pictures a next start shows first.
    if (m_shown && !m_firstFrameDone) {
        m_firstFrameDone = true;
        m_runtime.audio().Prepare();
        m_window->FirstFrameShown();
    }
    const int fps = application.targetFrameRate() > 0 ? application.targetFrameRate() : 60;
    const double frameLength = 1.0 / fps;
    const auto after = [this](double seconds) {
        return m_last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    const auto due = after(m_still ? std::min(m_untilDue, kLongestSleep) : frameLength);
    int waitMs = 0;
    if (wait == Wait::UntilDue) {
        // Wait for input until the next frame is due. The wait is rounded up to whole milliseconds
        // so the loop never spins through the last fraction.
        const auto untilDue = std::chrono::duration<double, std::milli>(due - Clock::now()).count();
        waitMs = untilDue > 0 ? static_cast<int>(std::ceil(untilDue)) : 0;
    }
    const int events = m_window->PumpEvents(m_runtime.input(), m_runtime.display(), application, waitMs);
    const auto now = Clock::now();
    // Early: a running game handles an event in the frame that is due (a browser, pacing the frames
    // itself, steps at every call); a still one steps at once for an event, since no frame is due.
    const bool early = now + std::chrono::microseconds(500) < due;
    if (early && (m_still ? events == 0 : wait == Wait::UntilDue)) return !application.quitRequested();
    double seconds = std::chrono::duration<double>(now - m_last).count();
    if (m_still) {
        // The frames slept through had nothing to do: game time moves over them and the step that
        // follows is an ordinary frame, or the one that reaches the due time.
        const double skipped = std::max(0.0, std::min(seconds, m_untilDue) - frameLength);
        m_runtime.scene().SkipTime(skipped);
        seconds -= skipped;
    }
    // A stall (a dragged window, a debugger) is not replayed as seconds of game time.
    m_last = now;
    m_runtime.Step(static_cast<float>(std::min(seconds, 0.1)));
    const bool presented = m_window->Present(m_runtime.BuildDrawList());
    m_shown = m_shown || presented;
    // What shows next is made in the frame's spare time, a little each frame, so that none waits for it.
    const render::DrawList* upcoming = m_runtime.BuildUpcomingList();
    const bool preparing = upcoming && m_window->Prepare(*upcoming);
    Application::ReapFinishedLaunches();
    // Still once a frame changed nothing on screen and nothing is due within the next two frames.
    const Scene& scene = m_runtime.scene();
    const double sceneUntilDue = scene.NextDueTime() - scene.time().time;
    const bool quiet =
        !presented && !preparing && !m_window->needsRefresh() && sceneUntilDue > 2 * frameLength;
    // The first screen has settled once it is quiet after the time an intro may take: what waited for it
    // costs no frame anything then. Until it has, a still loop also wakes at that time to look.
    if (quiet && !m_settled && scene.time().time >= kFirstScreenSeconds) {
        m_settled = true;
        m_window->FirstScreenSettled();
    }
    m_untilDue = m_settled ? sceneUntilDue
                           : std::min(sceneUntilDue, std::max(0.0, kFirstScreenSeconds - scene.time().time));
    m_still = quiet && m_untilDue > 2 * frameLength;
    return !application.quitRequested();
}

}  // namespace engine
