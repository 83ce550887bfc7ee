#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/sdl/HeadlessSurface.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/DrawListBuilder.h"

namespace engine {

Runtime::Runtime(const RuntimeOptions& options) : m_options(options) {
    const std::filesystem::path assets =
        options.assetsDir.empty() ? Resources::DefaultAssetsDir() : options.assetsDir;
    m_resources = std::make_unique<Resources>(assets);
    m_preferences = std::make_unique<Preferences>(options.preferencesFile.empty() ? Preferences::DefaultFile()
                                                                                  : options.preferencesFile);
    m_sprites = std::make_unique<SpriteLibrary>(assets);
    if (options.headless || options.silent)
        m_audio = std::make_unique<NullAudioDevice>();
    else
        m_audio = std::make_unique<SdlAudioDevice>();
    m_display.width = std::max(1, options.width);
    m_display.height = std::max(1, options.height);
    if (options.seed) m_scene.random().SetSeed(*options.seed);

    m_scene.SetService<Display>(&m_display);
    m_scene.SetService<Resources>(m_resources.get());
    m_scene.SetService<Preferences>(m_preferences.get());
    m_scene.SetService<Application>(&m_application);
    // A headless run (tests, scripts, tools) never starts a browser: it says what it would open.
    if (options.headless) {
        m_application.SetLauncher([](const std::vector<std::string>& argv) {
            std::fprintf(stderr, "snailbrain: would open %s\n", argv.empty() ? "" : argv.back().c_str());
            return true;
        });
    }
    m_scene.SetService<SpriteLibrary>(m_sprites.get());
    m_scene.SetService<AudioDevice>(m_audio.get());
    InputSystem& inputSystem =
        InstallInput(m_scene);  // physics first: contacts still see a back press in its step
    m_scene.SetService<Input>(&inputSystem.input());
    m_scene.AddSystem<AnimationSystem>(m_scene);
    m_builder = std::make_unique<DrawListBuilder>();
}

Runtime::~Runtime() = default;

Input& Runtime::input() { return *m_scene.GetService<Input>(); }

void Runtime::Step(float seconds) {
    input().multiTouchEnabled = m_application.multiTouchEnabled();
    m_scene.Tick(seconds);
}

void Runtime::PointerDown(Vec2 screen) { input().PointerDown(screen.x, screen.y); }
void Runtime::PointerMove(Vec2 screen) { input().PointerMove(screen.x, screen.y); }
void Runtime::PointerUp(Vec2 screen) { input().PointerUp(screen.x, screen.y); }
void Runtime::BackKey() { input().KeyDown(Key::Back); }
void Runtime::Pause(bool paused) { input().Pause(paused); }

const render::DrawList& Runtime::BuildDrawList() {
    m_builder->Build(m_scene, m_drawList);
    return m_drawList;
}

text::TextMeasurer& Runtime::textMeasurer() {
    if (!m_fonts) {
        m_fonts = std::make_unique<sdl::SdlFonts>(
            sdl::FontFiles::System(), [](const std::string& message) { std::cerr << message << '\n'; });
    }
    return *m_fonts;
}

std::optional<DrawnText> Runtime::DrawnTextOf(const Component& text) {
    const render::DrawList& list = BuildDrawList();
    const std::vector<const Component*>& sources = m_builder->itemSources();
    for (std::size_t i = 0; i < list.items.size() && i < sources.size(); ++i) {
        if (sources[i] != &text || list.items[i].kind != render::DrawKind::Text) continue;
        text::TextMeasurer& measurer = textMeasurer();
        // Fonts at sizes no recent question used are closed (shrinking to fit tries several).
        m_fonts->SetTick(++m_textQueries);
        DrawnText drawn{list.items[i], text::LayOut(list.items[i], measurer)};
        m_fonts->CloseUnused(16);
        if (drawn.layout.lines.empty()) return std::nullopt;
        return drawn;
    }
    return std::nullopt;
}

sdl::HeadlessSurface& Runtime::DrawOffScreen() {
    if (!m_surface || m_surface->width() != m_display.width || m_surface->height() != m_display.height)
        m_surface = std::make_unique<sdl::HeadlessSurface>(m_display.width, m_display.height,
                                                           m_resources->assetsDir());
    m_surface->Draw(BuildDrawList());
    return *m_surface;
}

const sdl::DrawStats* Runtime::offScreenStats() const { return m_surface ? &m_surface->stats() : nullptr; }

bool Runtime::Screenshot(const std::filesystem::path& file, std::string* error) {
    return DrawOffScreen().SavePng(file, error);
}

std::optional<double> Runtime::DifferenceFromPng(const std::filesystem::path& file, int tolerance,
                                                 std::string* error) {
    return DrawOffScreen().DifferenceFromPng(file, tolerance, error);
}

int Runtime::RunWindowed() {
    std::string error;
    sdl::WindowOptions windowOptions;
    windowOptions.width = m_options.width;
    windowOptions.height = m_options.height;
    windowOptions.fullscreen = m_options.fullscreen;
    windowOptions.assetsDir = m_resources->assetsDir();
    m_window = sdl::SdlWindow::Open(windowOptions, &error);
    if (!m_window) {
        std::cerr << "snailbrain: cannot open a window: " << error
                  << "\n(try --headless --screenshot 2 menu.png)\n";
        return 1;
    }
    // With no display, SDL falls back to a driver whose window no one sees: the game would run on
    // unseen, answering nobody.
    if (const std::string driver = sdl::SdlWindow::VideoDriver(); !sdl::SdlWindow::IsVisibleDriver(driver)) {
        m_window.reset();
        std::cerr << "snailbrain: cannot open a window: there is no display (SDL's video driver is \""
                  << driver
                  << "\"; is DISPLAY or WAYLAND_DISPLAY set?)\n(try --headless --screenshot 2 menu.png)\n";
        return 1;
    }
    const sdl::PixelSize pixels = m_window->pixelSize();
    m_display.width = pixels.width;
    m_display.height = pixels.height;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!m_application.quitRequested()) {
        const int fps = m_application.targetFrameRate() > 0 ? m_application.targetFrameRate() : 60;
        const auto frameLength = std::chrono::duration<double>(1.0 / fps);
        const auto due = last + std::chrono::duration_cast<Clock::duration>(frameLength);
        // Wait for input until the next frame is due: a still screen costs almost nothing. The wait
        // is rounded up to whole milliseconds so the loop never spins through the last fraction.
        const auto untilDue = std::chrono::duration<double, std::milli>(due - Clock::now()).count();
        const int waitMs = untilDue > 0 ? static_cast<int>(std::ceil(untilDue)) : 0;
        sdl::PumpEvents(*m_window, input(), m_display, m_application, waitMs);
        const auto now = Clock::now();
        if (now + std::chrono::microseconds(500) < due) continue;  // woken early by an event
        // A stall (a dragged window, a debugger) is not replayed as seconds of game time.
        const float seconds = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
        last = now;
        Step(seconds);
        m_window->Present(BuildDrawList());
        Application::ReapFinishedLaunches();
    }
    return 0;
}

}  // namespace engine
