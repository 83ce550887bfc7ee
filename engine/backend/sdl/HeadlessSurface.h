#pragma once
// An off-screen picture drawn by SDL's software renderer: for tests, screenshots and the automation
// console. Needs no display and no video driver.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

class HeadlessSurface {
  public:
    // A width x height picture with an alpha channel; sizes below one pixel are taken as one.
    HeadlessSurface(int width, int height, std::filesystem::path assetsDir, FontFiles fonts = {});
    ~HeadlessSurface();
    HeadlessSurface(const HeadlessSurface&) = delete;
    HeadlessSurface& operator=(const HeadlessSurface&) = delete;

    // Draws the list; the picture is complete when this returns.
    void Draw(const render::DrawList& list);

    bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;

    // How much of the picture differs from a PNG file: the share of pixels with a channel more than
    // `tolerance` (0..255) apart. Nothing when the file cannot be read or has another size (said in
    // *error).
    std::optional<double> DifferenceFromPng(const std::filesystem::path& path, int tolerance,
                                            std::string* error = nullptr) const;

    // The colour at a pixel; transparent black outside the picture.
    Color ReadPixel(int x, int y) const;

    int width() const;
    int height() const;
    SdlDrawer& drawer() { return *m_drawer; }
    const DrawStats& stats() const { return m_drawer->stats(); }
    const std::vector<std::string>& errors() const { return m_drawer->errors(); }

  private:
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlDrawer> m_drawer;  // reset before the renderer goes
};

}  // namespace engine::sdl
