#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "engine/backend/sdl/SdlSpritesAhead.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

// NAME_FIRST_PRESENT=FILE (NAME the application's, in capitals): the monotonic clock's microseconds when
// the first frame was presented, for bench/compare's time from exec to the first frame in a window
// (bench/floor writes the same).
void TellFirstPresent() {
    std::string variable = ApplicationName() + "_FIRST_PRESENT";
    for (char& c : variable) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const char* file = std::getenv(variable.c_str());
    if (!file || !*file) return;
    if (std::FILE* out = std::fopen(file, "w")) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(
            out, "%lld\n",
            static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        std::fclose(out);
    }
}

// The window's own icon (title bar, task switcher, _NET_WM_ICON under X): the assets' icon.svg,
// drawn at the size desktops show it at most. A folder without one leaves the system's icon.
void SetIcon(SDL_Window* window, const std::filesystem::path& svg) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(svg, error)) return;
    SDL_RWops* in = SDL_RWFromFile(svg.string().c_str(), "rb");
    if (!in) return;
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, 128, 128);
    SDL_RWclose(in);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::unique_ptr<SdlWindow>();
    };
    // Begun first: opening the window and an OpenGL renderer takes longer than rasterising a screen.
    std::unique_ptr<SdlDrawer::HeadStart> headStart;
    if (!options.fullscreen && !options.firstLists.empty())
        headStart =
            SdlDrawer::StartRasters(options.firstLists, options.width, options.height, options.assetsDir);
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (!window->m_libraries.ok()) return fail(window->m_libraries.error());

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window->m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!window->m_window) return fail(std::string("cannot open the window (") + SDL_GetError() + ")");
#if !defined(__EMSCRIPTEN__)  // a page's icon is its own (web/icons)
    SetIcon(window->m_window, options.assetsDir / "icon.svg");
#endif

    // Best first: accelerated with vsync, accelerated, then software, which every system has.
    for (Uint32 rendererFlags : {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                                 Uint32(SDL_RENDERER_ACCELERATED), Uint32(SDL_RENDERER_SOFTWARE)}) {
        window->m_renderer = SDL_CreateRenderer(window->m_window, -1, rendererFlags);
        if (window->m_renderer) break;
    }
    if (!window->m_renderer) return fail(std::string("cannot make a renderer (") + SDL_GetError() + ")");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(window->m_renderer, &info) == 0) window->m_rendererName = info.name;

    window->m_drawer = std::make_unique<SdlDrawer>(window->m_renderer, options.assetsDir, options.fonts,
                                                   std::move(headStart));
    window->m_drawer->SetStretchWhileResizing(
        true);  // scale animations stay smooth; Present sharpens them after
    return window;
}

std::string SdlWindow::VideoDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

bool SdlWindow::IsVisibleDriver(std::string_view driver) {
    return !driver.empty() && driver != "dummy" && driver != "offscreen";
}

SdlWindow::~SdlWindow() {
    m_drawer.reset();  // its textures go before their renderer
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
}

PixelSize SdlWindow::pixelSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(m_renderer, &size.width, &size.height);
    return size;
}

std::uint32_t SdlWindow::windowId() const { return SDL_GetWindowID(m_window); }

bool SdlWindow::Present(const render::DrawList& list) {
    const PixelSize size = pixelSize();
    const bool unchanged = size == m_lastPresentedSize && list == m_lastPresented;
    if (unchanged && !m_mustRepaint && !m_drawer->needsRefresh()) return false;
    m_drawer->Draw(list);
    SDL_RenderPresent(m_renderer);
    if (!m_presentedOnce) {
        m_presentedOnce = true;
        TellFirstPresent();
    }
    m_lastPresented = list;  // assignment reuses the kept list's storage
    m_lastPresentedSize = size;
    m_mustRepaint = false;
    return true;
}

}  // namespace engine::sdl
