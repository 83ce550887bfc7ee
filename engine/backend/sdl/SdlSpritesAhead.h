#pragma once
// The next screen's sprites made ahead of the frame that shows them: their rasters on the workers, then,
// a few after each frame, their textures, while they fit within the texture budget beside what the last
// frame showed. A raster whose texture does not fit yet is kept ready instead, one window-sized picture's
// worth at most, so the frame that shows it only uploads it. A frame that draws a sprite still being made
// claims its raster from here rather than asking for it twice.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/backend/sdl/SdlDrawerRasters.h"
#include "engine/backend/sdl/SdlTextureCache.h"

struct SDL_Renderer;

namespace engine::sdl {

class SpritesAhead {
  public:
    // Both must outlive it.
    SpritesAhead(SDL_Renderer* renderer, RasterWorkers& workers) : m_renderer(renderer), m_workers(workers) {}

    // One pass over the upcoming list: Begin, Want each of its sprites that is not held yet, then Finish.
    void Begin() { ++m_calls; }

    // Keeps the sprite wanted, its raster submitted the first time it is wanted: `makeRequest()` gives the
    // request, or nothing when the sprite cannot be had (it is then not wanted).
    template <class MakeRequest>
    void Want(const KeyView& key, MakeRequest&& makeRequest) {
        auto [it, isNew] = m_ahead.try_emplace(TextureKey(key));
        it->second.mark = m_calls;
        if (!isNew) return;
        std::optional<RasterRequest> request = std::forward<MakeRequest>(makeRequest)();
        if (!request) {
            m_ahead.erase(it);
            return;
        }
        it->second.ticket = m_workers.Submit(std::move(*request));
    }

    struct Outcome {
        bool more = false;           // textures still to be made by a later pass
        std::size_t made = 0;        // textures uploaded by this pass
        std::size_t readyBytes = 0;  // rasters kept ready for want of budget
    };

    // Lets go of the sprites not wanted by this pass, and uploads into `cache` those whose rasters are ready
    // and whose textures fit within its budget beside what it must keep, a few bytes' worth and a few
    // milliseconds from `start` at most. `targetWidth` x `targetHeight` is the window's size in pixels.
    Outcome Finish(TextureCache& cache, int targetWidth, int targetHeight,
                   std::chrono::steady_clock::time_point start);

    // Takes a raster begun before the drawer (see RasterHeadStart) as if a pass had wanted it.
    void Adopt(const KeyView& key, RasterWorkers::Ticket ticket) {
        Ahead& ahead = m_ahead[TextureKey(key)];
        ahead.ticket = std::move(ticket);
        ahead.mark = m_calls;
    }

    // The raster being made for the sprite, handed to the frame that draws it; null when none is.
    RasterWorkers::Ticket Claim(const KeyView& key);
    bool BeingMade(const KeyView& key) const;
    void Clear() { m_ahead.clear(); }

  private:
    // A wanted sprite: its raster being made or ready; kept aside as a raster, not uploaded, when its
    // texture would not fit within the budget; given up (no ticket) when even that is too much or it
    // could not be made. `mark` is the pass that last wanted it.
    struct Ahead {
        RasterWorkers::Ticket ticket;
        std::uint64_t mark = 0;
        bool aside = false;
    };

    SDL_Renderer* m_renderer;
    RasterWorkers& m_workers;
    TextureKeyMap<Ahead> m_ahead;
    std::uint64_t m_calls = 0;
};

// The rasters of a drawer's first frames, begun on its workers before it exists (SdlDrawer::StartRasters),
// with the SVG sources read for them: the drawer takes all three over.
struct RasterHeadStart {
    std::unique_ptr<RasterWorkers> workers;
    TextureKeyMap<RasterWorkers::Ticket> rasters;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> sources;  // file bytes by path
};

}  // namespace engine::sdl
