#include "engine/backend/sdl/SdlSpritesAhead.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {

namespace {

// A pass uploads at most this many bytes of textures (a window-sized background is 3.7 MB), and begins no
// other upload once this long has passed, so that the frame it follows stays short.
constexpr std::size_t kPreparedBytesPerFrame = 4u << 20;
constexpr auto kPrepareTimePerFrame = std::chrono::milliseconds(3);

}  // namespace

SpritesAhead::Outcome SpritesAhead::Finish(TextureCache& cache, int targetWidth, int targetHeight,
                                           std::chrono::steady_clock::time_point start) {
    std::erase_if(m_ahead, [this](const auto& entry) { return entry.second.mark != m_calls; });
    // Rasters kept aside take at most one window-sized picture beside the textures (the next screen's
    // background while the current one shows).
    const std::size_t readyLimit =
        std::max(kPreparedBytesPerFrame, static_cast<std::size_t>(targetWidth) * targetHeight * 4);
    std::size_t kept = cache.wantedBytes();  // the last frame's textures and those prepared already
    std::size_t uploaded = 0;
    Outcome outcome;
    for (auto& [key, wanted] : m_ahead) {
        if (!wanted.ticket) continue;  // given up: made when a frame shows it, as if never prepared
        const std::size_t bytes = key.placedBytes();
        if (wanted.aside) {
            outcome.readyBytes += bytes;
            continue;
        }
        if (kept + bytes > cache.budget()) {
            // The frame that shows it then only uploads it (the screen it replaces is gone by then).
            if (outcome.readyBytes + bytes <= readyLimit) {
                wanted.aside = true;
                outcome.readyBytes += bytes;
            } else {
                wanted.ticket.reset();
            }
            continue;
        }
        if (!m_workers.Ready(wanted.ticket) ||
            (uploaded > 0 && (uploaded + bytes > kPreparedBytesPerFrame ||
                              std::chrono::steady_clock::now() - start > kPrepareTimePerFrame))) {
            outcome.more = true;
            continue;
        }
        Raster raster = m_workers.Take(wanted.ticket);
        wanted.ticket.reset();  // left aside if it fails: a frame that shows it tells why
        if (!raster.surface) continue;
        SDL_Texture* texture = CreateTexture(m_renderer, raster.surface);
        SDL_FreeSurface(raster.surface);
        if (!texture) continue;
        wanted.mark = 0;  // held from now on
        cache.Add(key.view(), texture, raster.opaque, /*prepared=*/true);
        kept += bytes;
        uploaded += bytes;
        ++outcome.made;
    }
    std::erase_if(m_ahead, [](const auto& entry) { return entry.second.mark == 0; });
    return outcome;
}

RasterWorkers::Ticket SpritesAhead::Claim(const KeyView& key) {
    const auto it = m_ahead.find(key);
    if (it == m_ahead.end() || !it->second.ticket) return nullptr;
    RasterWorkers::Ticket ticket = std::move(it->second.ticket);
    m_ahead.erase(it);
    return ticket;
}

bool SpritesAhead::BeingMade(const KeyView& key) const {
    const auto it = m_ahead.find(key);
    return it != m_ahead.end() && it->second.ticket;
}

}  // namespace engine::sdl
