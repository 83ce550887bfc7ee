#pragma once
// Draws a frame's draw list onto an SDL renderer: solids, SVG sprites rasterised at the size they are
// shown (on worker threads, several at once; see SdlDrawerRasters.h), and texts rendered with the DejaVu
// fonts, line by line where the text layout puts them.
// Rasterised sprites, rendered lines and laid-out texts are kept, so an unchanged frame uploads
// nothing; what is unused for a while is let go.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlTextureCache.h"  // kDefaultTextureBudget
#include "engine/render/DrawList.h"
#include "engine/render/DrawStats.h"

struct SDL_Renderer;

namespace engine::sdl {

// The drawer's counters are the engine's, so the runtime can report them without knowing SDL.
using render::DrawCounters;
using render::DrawStats;

struct RasterHeadStart;

class SdlDrawer {
  public:
    using HeadStart = RasterHeadStart;

    // Begins rasterising the sprites of lists that the first frames of a drawer still to be made will
    // draw on a target of width x height pixels (an accelerated renderer's), so that the rasters are under
    // way while the window and the renderer come up. Null where the drawer has no workers (nothing is
    // gained). Rasters the drawer does not draw in time are let go.
    static std::unique_ptr<HeadStart> StartRasters(const std::vector<const render::DrawList*>& lists,
                                                   int width, int height,
                                                   const std::filesystem::path& assetsDir);

    // The renderer must outlive the drawer. Sprite paths are relative to assetsDir. A head start's rasters
    // are taken by the frames that draw them.
    SdlDrawer(SDL_Renderer* renderer, std::filesystem::path assetsDir, FontFiles fonts = {});
    SdlDrawer(SDL_Renderer* renderer, std::filesystem::path assetsDir, FontFiles fonts,
              std::unique_ptr<HeadStart> headStart);
    ~SdlDrawer();  // destroys every texture it made, so it must go before the renderer does
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to the list's clear colour and draws its items back to front. Does not present.
    void Draw(const render::DrawList& list);

    // Where drawers made from now on keep their sprites' rasters on disk, to read them back on later starts
    // instead of rasterising again (sdl::RasterCache::DefaultDir() is the user's); empty, the default, keeps
    // none. The pixels drawn are the same either way.
    static void SetRasterCache(std::filesystem::path folder);
    // The same, keeping only what a start needs first: the rasters a drawer makes until its first screen
    // has settled (a menu's intro played), at most `bytes` of them, in a folder held within `bytes`. A
    // browser's copy of the folder is read whole at every start.
    static void SetFirstScreenRasterCache(std::filesystem::path folder, std::uintmax_t bytes);
    // With SetFirstScreenRasterCache: writes the rasters kept until now (those left are written when the
    // drawer goes); once the first screen has `settled`, keeps no more. Writing them as they were made
    // would have slowed the frames that first showed them.
    void StoreFirstScreenRasters(bool settled);

    // Makes ahead the sprites of a list that is drawn soon (the next screen's): their rasters on the workers
    // and, a few each call, their textures, while they fit within the budget beside what the last frame
    // showed. Nothing is drawn, and nothing the last frame showed is let go for them. A raster whose texture
    // does not fit is kept ready instead, one window-sized picture's worth at most
    // (DrawStats::readyRasterBytes), so the frame that shows it only uploads it. Rasters asked for by an
    // earlier call and no longer in the list are dropped. True while some textures are still to be made.
    bool Prepare(const render::DrawList& upcoming);

    // Drops every cached texture, e.g. after the renderer reports its textures lost (device reset).
    void ReleaseTextures();

    // The least recently drawn textures go, after each Draw, while more than `bytes` are held.
    void SetTextureBudget(std::size_t bytes);
    std::size_t textureBudget() const;

    // Off by default: every sprite is rasterised at the size it is shown, at once. On: while a sprite's
    // size keeps changing from frame to frame, the raster of its nearest size is stretched instead, and
    // a size is rasterised once it has held for two frames (for smooth scale animations on screen).
    void SetStretchWhileResizing(bool on);
    // True when the last frame stretched a sprite: drawing the same list again makes it sharp.
    bool needsRefresh() const;

    const DrawStats& stats() const;
    // Every error reported on stderr so far, oldest first; each is reported once.
    const std::vector<std::string>& errors() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine::sdl
