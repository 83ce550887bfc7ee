#pragma once
// The game's window: a resizable, high-DPI aware SDL window with an accelerated renderer (vsync when the
// driver offers it), falling back to the software renderer. It presents a frame only when the picture
// changed or the window needs repainting; the event pump tells it so through NotifyExposed().
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine::sdl {

struct WindowOptions {
    int width = 1280;  // in screen points; ignored when fullscreen
    int height = 720;
    bool fullscreen = false;  // fullscreen at the desktop's resolution
    std::filesystem::path assetsDir;
    std::string title = {};  // the window's
    FontFiles fonts = {};
    // Lists the first frames are likely to draw at width x height: their sprites are rasterised on the
    // drawer's workers while the window and the renderer come up (see SdlDrawer::StartRasters).
    std::vector<const render::DrawList*> firstLists = {};
};

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

class SdlWindow {
  public:
    // Starts SDL video and opens the window. Returns nothing and says why in *error when it cannot.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error = nullptr);

    // SDL's video driver ("x11", "wayland", ...), and whether it shows anything to a person: the
    // "dummy" and "offscreen" drivers open windows that no one can see.
    static std::string VideoDriver();
    static bool IsVisibleDriver(std::string_view driver);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Draws and presents the list unless it equals the last one presented, the window was neither
    // exposed nor resized since, and that frame showed no sprite stretched while it was being resized
    // (see SdlDrawer::SetStretchWhileResizing, which the window turns on). True when it presented. Callers
    // pace their frames themselves: a skipped present does not wait for vsync.
    bool Present(const render::DrawList& list);

    // The window's content was damaged (exposed, resized, restored); the next Present repaints.
    void NotifyExposed() { m_mustRepaint = true; }

    // The drawable size in pixels, which is larger than the window's size in points on high-DPI screens.
    PixelSize pixelSize() const;

    std::uint32_t windowId() const;  // to match SDL window events to this window
    SDL_Window* sdlWindow() const { return m_window; }
    const std::string& rendererName() const { return m_rendererName; }
    SdlDrawer& drawer() { return *m_drawer; }
    const DrawStats& stats() const { return m_drawer->stats(); }

  private:
    SdlWindow() = default;

    SdlLibraries m_libraries{SdlLibraries::Video::Yes};  // first member: released last
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlDrawer> m_drawer;
    std::string m_rendererName;

    render::DrawList m_lastPresented;
    PixelSize m_lastPresentedSize;
    bool m_mustRepaint = true;
    bool m_presentedOnce = false;
};

}  // namespace engine::sdl
