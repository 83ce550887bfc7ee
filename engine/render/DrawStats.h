#pragma once
// What a drawer reports about its work: textures made and filled, and what it keeps between frames.
#include <cstddef>
#include <cstdint>

namespace engine::render {

struct DrawCounters {
    std::uint64_t texturesCreated = 0;  // textures made (rasterised sprites, rendered texts)
    std::uint64_t textureUploads = 0;   // pixel transfers into a texture
    bool operator==(const DrawCounters&) const = default;
};

struct DrawStats {
    DrawCounters frame;  // during the last Draw
    DrawCounters total;  // since the drawer was made
    std::uint64_t framesDrawn = 0;
    std::size_t cachedTextures = 0;   // sprite and text textures held after the last Draw
    std::size_t cachedBytes = 0;      // their pixels, four bytes each, after the last Draw
    std::size_t shownBytes = 0;       // of those, the ones the last Draw used
    std::size_t peakCachedBytes = 0;  // the most cachedBytes has been after any Draw
};

}  // namespace engine::render
