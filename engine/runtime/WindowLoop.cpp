#include "engine/runtime/WindowLoop.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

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
    std::string error;
    m_window = m_runtime.backend().OpenWindow(settings, &error);
    if (!m_window) {
        std::cerr << "snailbrain: cannot open a window: " << error
                  << "\n(try --headless --screenshot 2 menu.png)\n";
        return false;
    }
    m_runtime.display().width = m_window->pixelWidth();
    m_runtime.display().height = m_window->pixelHeight();
    m_last = Clock::now();
    return true;
}

bool WindowLoop::Frame(Wait wait) {
    Application& application = m_runtime.application();
    if (application.quitRequested()) return false;
    const int fps = application.targetFrameRate() > 0 ? application.targetFrameRate() : 60;
    const auto frameLength = std::chrono::duration<double>(1.0 / fps);
    const auto due = m_last + std::chrono::duration_cast<Clock::duration>(frameLength);
    int waitMs = 0;
    if (wait == Wait::UntilDue) {
        // Wait for input until the next frame is due: a still screen costs almost nothing. The wait
        // is rounded up to whole milliseconds so the loop never spins through the last fraction.
        const auto untilDue = std::chrono::duration<double, std::milli>(due - Clock::now()).count();
        waitMs = untilDue > 0 ? static_cast<int>(std::ceil(untilDue)) : 0;
    }
    m_window->PumpEvents(m_runtime.input(), m_runtime.display(), application, waitMs);
    const auto now = Clock::now();
    if (wait == Wait::UntilDue && now + std::chrono::microseconds(500) < due)
        return !application.quitRequested();  // woken early by an event
    // A stall (a dragged window, a debugger) is not replayed as seconds of game time.
    const float seconds = std::min(std::chrono::duration<float>(now - m_last).count(), 0.1f);
    m_last = now;
    m_runtime.Step(seconds);
    m_window->Present(m_runtime.BuildDrawList());
    Application::ReapFinishedLaunches();
    return !application.quitRequested();
}

}  // namespace engine
