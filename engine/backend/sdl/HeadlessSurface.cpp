/*
 * Keeps one ARGB8888 surface in memory that the drawer paints through SDL's software renderer and
 * that the other methods read directly. The constructor builds surface, renderer and drawer in
 * that order, each resting on the one before, and the destructor undoes them in reverse. Draw
 * flushes the renderer, so saving, comparing and pixel reads that follow see finished pixels.
 */
#include "engine/backend/sdl/HeadlessSurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/backend/sdl/PngFile.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
// Larger pictures are a mistake of the caller; this keeps one to a gigabyte at most.
constexpr int kMaxSide = 16384;

// Both sides are clamped, so a request of 0 x 20000 gives a picture of 1 x 16384. Returns null
// when SDL cannot make it.
SDL_Surface* CreatePicture(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide),
                                          32, SDL_PIXELFORMAT_ARGB8888);
}
}  // namespace

HeadlessSurface::HeadlessSurface(int width, int height, std::filesystem::path assetsDir, FontFiles fonts) {
    // The software renderer draws into a plain surface: no SDL subsystem has to be started for it.
    m_surface = CreatePicture(width, height);
    if (!m_surface) {
        // Reports the size asked for, before clamping; callers learn the real size from width()
        // and height().
        LogMessage(Concat("cannot make an off-screen picture of ", width, " x ", height, " (", SDL_GetError(),
                          "); using 1 x 1"));
        m_surface = CreatePicture(1, 1);
    }
    if (m_surface) m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    // Also reached when even the 1 x 1 surface failed, since m_renderer is then still null.
    if (!m_renderer) {  // not even one pixel of memory left: nothing sensible can follow
        LogMessage(Concat("cannot make a software renderer (", SDL_GetError(), ")"));
        std::abort();
    }
    m_drawer = std::make_unique<SdlDrawer>(m_renderer, std::move(assetsDir), std::move(fonts));
}

HeadlessSurface::~HeadlessSurface() {
    // Members are destroyed only after this body, so without the explicit reset the drawer would
    // outlive the renderer it was given.
    m_drawer.reset();
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
}

void HeadlessSurface::Draw(const render::DrawList& list) {
    m_drawer->Draw(list);
    SDL_RenderFlush(m_renderer);  // the software renderer batches; this makes the pixels land
}

bool HeadlessSurface::SavePng(const std::filesystem::path& path, std::string* error) const {
    return WritePng(m_surface, path.string(), error);
}

std::optional<double> HeadlessSurface::DifferenceFromPng(const std::filesystem::path& path, int tolerance,
                                                         std::string* error) const {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        if (error) *error = "cannot read '" + path.string() + "' (" + IMG_GetError() + ")";
        return std::nullopt;
    }
    // A PNG may load as RGB or with a palette; one shared layout lets the loop below compare
    // channels by bit position. A file without alpha gets 255 here.
    SDL_Surface* other = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!other || other->w != m_surface->w || other->h != m_surface->h) {
        if (error)
            *error = other ? "'" + path.string() + "' is " + std::to_string(other->w) + " x " +
                                 std::to_string(other->h) + ", the picture " + std::to_string(m_surface->w) +
                                 " x " + std::to_string(m_surface->h)
                           : std::string("cannot convert '") + path.string() + "'";
        // Does nothing on null, so the failed conversion can share this exit.
        SDL_FreeSurface(other);
        return std::nullopt;
    }
    std::size_t differing = 0;
    for (int y = 0; y < other->h; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(m_surface->pixels) +
                                                        static_cast<std::size_t>(y) * m_surface->pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(other->pixels) +
                                                        static_cast<std::size_t>(y) * other->pitch);
        for (int x = 0; x < other->w; ++x) {
            // Alpha counts like the colours. With a tolerance of 2, 100 against 102 matches and
            // 100 against 103 differs; the break counts a pixel once however many channels differ.
            for (int shift = 0; shift < 32; shift += 8) {
                const int ca = static_cast<int>((a[x] >> shift) & 0xff),
                          cb = static_cast<int>((b[x] >> shift) & 0xff);
                if (std::abs(ca - cb) > tolerance) {
                    ++differing;
                    break;
                }
            }
        }
    }
    // Two differing pixels in a 4 x 2 picture give 0.25. The sizes match and are at least 1 x 1,
    // so the divisor is never zero.
    const double share = static_cast<double>(differing) / (static_cast<double>(other->w) * other->h);
    SDL_FreeSurface(other);
    return share;
}

Color HeadlessSurface::ReadPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return {0, 0, 0, 0};
    // The pitch is in bytes, so the row is found through a byte pointer before pixels are indexed.
    const auto* row =
        static_cast<const Uint8*>(m_surface->pixels) + static_cast<std::size_t>(y) * m_surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, m_surface->format, &r, &g, &b, &a);
    return Color::FromBytes(r, g, b, a);
}

int HeadlessSurface::width() const { return m_surface->w; }
int HeadlessSurface::height() const { return m_surface->h; }

}  // namespace engine::sdl
