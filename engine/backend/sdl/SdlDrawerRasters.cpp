#include "engine/backend/sdl/SdlDrawerRasters.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine::sdl {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;  // the drawer's texture format
bool IsOpaque(const SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

// Rasterises at a scale that covers width x height (never smaller, so fitting it only shrinks).
SDL_Surface* Rasterise(const RasterRequest& request) {
    // Given both, SDL2_image fits the SVG inside, keeping its aspect; given one, it covers that side.
    int askedWidth = request.rasterWidth, askedHeight = request.rasterHeight;
    const Vec2 native = request.nativeSize;
    if (native.x > 0 && native.y > 0) {
        const float scaleX = static_cast<float>(askedWidth) / native.x;
        const float scaleY = static_cast<float>(askedHeight) / native.y;
        if (scaleX >= scaleY && native.y * scaleX <= static_cast<float>(request.maxRasterHeight)) {
            askedHeight = 0;
        } else if (scaleY > scaleX && native.x * scaleY <= static_cast<float>(request.maxRasterWidth)) {
            askedWidth = 0;
        }
    }
    SDL_RWops* stream = SDL_RWFromConstMem(request.source->data(), static_cast<int>(request.source->size()));
    if (!stream) return nullptr;
    SDL_Surface* raster = IMG_LoadSizedSVG_RW(stream, askedWidth, askedHeight);
    SDL_RWclose(stream);
    return raster;
}

// The rasteriser rounds its size up: a side one pixel longer than asked holds less than a pixel of the
// picture in its last row or column. On a big picture (a window's background on a phone's screen) that
// side is cut to the size asked for rather than stretched by a fraction of a pixel, which costs a pass
// over millions of pixels and moves nothing anyone could see. A smaller picture is stretched as before:
// there the pass is cheap and a pixel is a larger share of it.
constexpr long long kCutFromPixels = 1 << 20;
int CutSide(const SDL_Surface* raster, int rasterised, int asked) {
    const bool big = static_cast<long long>(raster->w) * raster->h >= kCutFromPixels;
    return big && rasterised == asked + 1 ? asked : rasterised;
}

// The raster in the drawer's format, its rounded-up sides cut (CutSide), in one pass. Takes the raster.
SDL_Surface* Converted(SDL_Surface* raster, int askedWidth, int askedHeight) {
    const int width = CutSide(raster, raster->w, askedWidth),
              height = CutSide(raster, raster->h, askedHeight);
    SDL_Surface* converted = nullptr;
    if (width == raster->w && height == raster->h) {
        converted = SDL_ConvertSurfaceFormat(raster, kFormat, 0);
    } else if ((converted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat))) {
        SDL_Rect kept{0, 0, width, height};
        SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);  // copied as it is, alpha and all
        if (SDL_BlitSurface(raster, &kept, converted, nullptr) != 0) {
            SDL_FreeSurface(converted);
            converted = nullptr;
        }
    }
    SDL_FreeSurface(raster);
    return converted;
}

// Brings a surface to exactly width x height in our format, stretching it linearly as SDL's renderers do.
// Takes the surface; returns what it has when SDL runs out of memory.
SDL_Surface* Stretched(SDL_Surface* surface, int width, int height) {
    if (surface->w == width && surface->h == height) return surface;
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat);
    if (!exact || SDL_SoftStretchLinear(surface, nullptr, exact, nullptr) != 0) {
        SDL_FreeSurface(exact);
        return surface;  // the renderer stretches it instead
    }
    SDL_FreeSurface(surface);
    return exact;
}

SDL_Surface* ReadCached(RasterCache& cache, const RasterRequest& request, bool& opaque) {
    RasterFile cached(cache, RasterCacheName(request), request.width, request.height);
    if (!cached.ok()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, request.width, request.height, 32, kFormat);
    if (!surface) return nullptr;
    if (!cached.ReadPixels(surface->pixels, surface->pitch)) {
        SDL_FreeSurface(surface);  // broken: deleted, rasterised again and written whole
        return nullptr;
    }
    opaque = cached.opaque();
    return surface;
}

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
}

}  // namespace

std::string RasterCacheName(const RasterRequest& request) {
    return RasterCache::FileName(Fnv1a(*request.source), request.rasterWidth, request.rasterHeight,
                                 request.width, request.height);
}

Raster MakeRaster(const RasterRequest& request, RasterCache* cache, bool store) {
    Raster result;
    if (cache) {
        if ((result.surface = ReadCached(*cache, request, result.opaque))) {
            result.fromDisk = true;
            return result;
        }
    }
    SDL_Surface* raster = Rasterise(request);
    if (!raster) {
        result.error = IMG_GetError();
        return result;
    }
    SDL_Surface* converted = Converted(raster, request.rasterWidth, request.rasterHeight);
    if (!converted) {
        result.error = SDL_GetError();
        return result;
    }
    // First to the raster's own size, then, if the drawer places it at another, to that: the same two
    // linear stretches the renderer would make.
    converted = Stretched(converted, request.rasterWidth, request.rasterHeight);
    converted = Stretched(converted, request.width, request.height);
    result.surface = converted;
    result.opaque = IsOpaque(converted);
    if (cache && store && converted->w == request.width && converted->h == request.height)
        cache->Store(RasterCacheName(request), converted->pixels, converted->pitch, converted->w,
                     converted->h, result.opaque);
    return result;
}

struct RasterWorkers::Job {
    RasterRequest request;
    Raster raster;
    bool started = false;
    bool done = false;
    ~Job() { SDL_FreeSurface(raster.surface); }  // a raster no one took
};

RasterWorkers::RasterWorkers(unsigned threads, std::shared_ptr<RasterCache> cache)
    : m_cache(std::move(cache)) {
    // The folder is brought within its size once a run, by a worker, before it rasterises anything; the
    // cache keeps it there as it writes.
    static std::atomic<bool> pruned{false};
    m_pruneDue = m_cache && threads > 0 && !pruned.exchange(true);
    for (unsigned i = 0; i < threads; ++i) m_threads.emplace_back([this] { Work(); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

RasterWorkers::Ticket RasterWorkers::Submit(RasterRequest request) {
    auto job = std::make_shared<Job>();
    job->request = std::move(request);
    if (m_threads.empty()) return job;  // made in Take
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(job);
    }
    m_wake.notify_one();
    return job;
}

bool RasterWorkers::Ready(const Ticket& ticket) const {
    std::lock_guard lock(m_mutex);
    return ticket->done;
}

Raster RasterWorkers::Take(const Ticket& ticket) {
    std::unique_lock lock(m_mutex);
    if (!ticket->started) {
        // Not begun yet: the caller needs it now, so it makes it itself rather than wait its turn.
        ticket->started = true;
        std::erase(m_queue, ticket);
        lock.unlock();
        Raster raster = MakeRaster(ticket->request, m_cache.get(), m_storing);
        lock.lock();
        ticket->done = true;
        ticket->raster = std::move(raster);
    }
    m_done.wait(lock, [&] { return ticket->done; });
    Raster raster = std::move(ticket->raster);
    ticket->raster = {};
    return raster;
}

void RasterWorkers::Work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_pruneDue || !m_queue.empty(); });
        if (m_stopping) return;
        if (m_pruneDue) {
            m_pruneDue = false;
            lock.unlock();
            m_cache->Prune(m_cache->limits().bytes);
            lock.lock();
            continue;
        }
        Ticket job = std::move(m_queue.front());
        m_queue.pop_front();
        job->started = true;
        lock.unlock();
        Raster raster = MakeRaster(job->request, m_cache.get(), m_storing);
        lock.lock();
        job->raster = std::move(raster);
        job->done = true;
        m_done.notify_all();
        if (m_stopping) break;
    }
}

}  // namespace engine::sdl
