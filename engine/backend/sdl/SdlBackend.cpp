/*
 * Puts the SDL classes behind the runtime's interfaces. SdlBackend is a factory that holds only
 * the font files; its Open calls each build a new object, which the caller owns. The classes in
 * the unnamed namespace are thin adapters that forward to a window, a headless surface or a set of
 * fonts, so the drawing, rasterising and caching happen below them. Opening a window has an extra
 * step: it is refused when SDL's video driver shows nothing on a screen.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <utility>

#include "engine/backend/sdl/HeadlessSurface.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlEventPump.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// The forwarding methods dereference m_window without a check, so it must not be null; OpenWindow
// returns before constructing this class when there is no window.
class SdlGameWindow final : public Window {
  public:
    explicit SdlGameWindow(std::unique_ptr<SdlWindow> window) : m_window(std::move(window)) {}

    int PumpEvents(Input& input, Display& display, Application& application, int waitMs) override {
        // The sdl:: qualifier is needed: inside the class, a plain PumpEvents would find this
        // member, which hides the namespace's function.
        return sdl::PumpEvents(*m_window, input, display, application, waitMs);
    }
    bool Present(const render::DrawList& list) override { return m_window->Present(list); }
    // True when the last frame stretched a raster of another size in place of the one asked for,
    // so a further draw is needed to show the sprite sharp.
    bool needsRefresh() const override { return m_window->drawer().needsRefresh(); }
    // Does nothing and returns false until a frame has been drawn, because sprite sizes depend on
    // the target's, or when the drawer has no worker threads.
    bool Prepare(const render::DrawList& upcoming) override { return m_window->drawer().Prepare(upcoming); }
    // With false, the drawer writes the rasters gathered so far and goes on gathering those of
    // later frames.
    void FirstFrameShown() override { m_window->drawer().StoreFirstScreenRasters(false); }
    // With true, it writes the rest and stops gathering; from then on a raster's surface is freed
    // once uploaded.
    void FirstScreenSettled() override { m_window->drawer().StoreFirstScreenRasters(true); }
    int pixelWidth() const override { return m_window->pixelSize().width; }
    int pixelHeight() const override { return m_window->pixelSize().height; }

  private:
    std::unique_ptr<SdlWindow> m_window;
};

class SdlOffscreen final : public OffscreenSurface {
  public:
    SdlOffscreen(int width, int height, const std::filesystem::path& assetsDir, const FontFiles& fonts)
        : m_surface(width, height, assetsDir, fonts) {}

    int width() const override { return m_surface.width(); }
    int height() const override { return m_surface.height(); }
    void Draw(const render::DrawList& list) override { m_surface.Draw(list); }
    bool SavePng(const std::filesystem::path& file, std::string* error) const override {
        return m_surface.SavePng(file, error);
    }
    std::optional<double> DifferenceFromPng(const std::filesystem::path& file, int tolerance,
                                            std::string* error) const override {
        return m_surface.DifferenceFromPng(file, tolerance, error);
    }
    const render::DrawStats& stats() const override { return m_surface.stats(); }
    Color ReadPixel(int x, int y) const override { return m_surface.ReadPixel(x, y); }

  private:
    HeadlessSurface m_surface;
};

class SdlTextFonts final : public TextFonts {
  public:
    explicit SdlTextFonts(const FontFiles& files)
        : m_fonts(files, [](const std::string& message) { LogMessage(message); }) {}

    std::optional<text::FontMetrics> Metrics(int pixels, render::FontFace face) override {
        return m_fonts.Metrics(pixels, face);
    }
    int Width(std::string_view utf8, int pixels, render::FontFace face) override {
        return m_fonts.Width(utf8, pixels, face);
    }
    void SetTick(std::uint64_t tick) override { m_fonts.SetTick(tick); }
    void CloseUnused(std::uint64_t keepTicks) override { m_fonts.CloseUnused(keepTicks); }

  private:
    SdlFonts m_fonts;
};

}  // namespace

SdlBackend::SdlBackend(FontFiles fonts) : m_fonts(std::move(fonts)) {}

std::unique_ptr<Window> SdlBackend::OpenWindow(const WindowSettings& settings, std::string* error) {
    WindowOptions options;
    options.width = settings.width;
    options.height = settings.height;
    options.fullscreen = settings.fullscreen;
    options.assetsDir = settings.assetsDir;
    options.title = settings.title;
    options.firstLists = settings.firstLists;
    // Assigned rather than moved, so that later windows, surfaces and fonts still get the same
    // files.
    options.fonts = m_fonts;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(options, error);
    if (!window) return nullptr;
    // With no display, SDL falls back to a driver whose window no one sees: the game would run on
    // unseen, answering nobody.
    if (const std::string driver = SdlWindow::VideoDriver(); !SdlWindow::IsVisibleDriver(driver)) {
        if (error)
            *error = "there is no display (SDL's video driver is \"" + driver +
                     "\"; is DISPLAY or WAYLAND_DISPLAY set?)";
        // The window is already open here; returning lets its unique_ptr destroy it.
        return nullptr;
    }
    return std::make_unique<SdlGameWindow>(std::move(window));
}

std::unique_ptr<OffscreenSurface> SdlBackend::OpenOffscreen(int width, int height,
                                                            const std::filesystem::path& assetsDir) {
    return std::make_unique<SdlOffscreen>(width, height, assetsDir, m_fonts);
}

std::unique_ptr<TextFonts> SdlBackend::OpenFonts() { return std::make_unique<SdlTextFonts>(m_fonts); }

std::unique_ptr<AudioDevice> SdlBackend::OpenAudio() { return std::make_unique<SdlAudioDevice>(); }

// The desktop opener, started without a shell (Application's own default).
Application::Launcher SdlBackend::Launcher() { return {}; }

std::unique_ptr<Runtime> MakeRuntime(const RuntimeOptions& options) {
    // The backend is made with the default, empty FontFiles, and the runtime takes ownership of
    // it.
    return std::make_unique<Runtime>(options, std::make_unique<SdlBackend>());
}

}  // namespace engine::sdl
