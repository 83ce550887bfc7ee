#pragma once
// Every sprite the game shows, by path under the assets folder. Loading a sprite reads only the SVG's
// declared size; backends rasterise it when it is first shown. Pointers stay valid for the
// library's lifetime.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

// The size an SVG document declares (width and height, or its viewBox) in pixels, as the sprite library
// reads it from a file; nothing, and why in `problem`, when it declares none or is not SVG.
std::optional<Vec2> SvgDeclaredSize(std::string_view svg, std::string& problem);

class SpriteLibrary {
  public:
    explicit SpriteLibrary(std::filesystem::path assetsDir);

    // "sprites/snail.svg". A missing or unreadable file is reported once, naming it, and still gives a
    // sprite (drawn as nothing by the backend), so scenes never hold null for a typo.
    const render::Sprite* Get(std::string_view path);
    const std::filesystem::path& assetsDir() const { return m_assetsDir; }

  private:
    std::filesystem::path m_assetsDir;
    std::map<std::string, std::unique_ptr<render::Sprite>, std::less<>> m_sprites;
};

}  // namespace engine
