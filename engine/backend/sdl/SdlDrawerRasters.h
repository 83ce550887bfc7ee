#pragma once
// The drawer's sprite rasters made away from the main thread: a few worker threads rasterise SVG sources
// into pixel surfaces, several at once, while the drawer goes on; only the textures are made on the main
// thread. Each raster may also be kept on disk (RasterCache), keyed by the SVG's bytes and the sizes, so a
// later start reads the pixels instead of rasterising them again. The pixels are the same either way: a
// raster from disk is the one that was rasterised.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/RasterCache.h"
#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine::sdl {

struct RasterRequest {
    std::string path;                             // the sprite's path, for messages
    std::shared_ptr<const std::string> source;    // the SVG file's bytes
    Vec2 nativeSize;                              // the SVG's declared size; zero when unknown
    int rasterWidth = 0, rasterHeight = 0;        // the size the picture is rasterised to cover
    int width = 0, height = 0;                    // the surface's size (the raster brought to it)
    int maxRasterWidth = 0, maxRasterHeight = 0;  // the largest raster the target may have
};

struct Raster {
    SDL_Surface* surface = nullptr;  // width x height in the drawer's texture format, owned by the taker
    bool opaque = false;             // every pixel fully opaque
    bool fromDisk = false;
    std::string error;  // why there is no surface (the rasteriser's message)
};

// Rasterises one request on the calling thread, reading the disk cache when there is one and, if `store`,
// writing what it made there.
Raster MakeRaster(const RasterRequest& request, RasterCache* cache, bool store = true);

// The name of a raster's file in the cache folder: the SVG's bytes, both sizes and the rasteriser's version.
std::string RasterCacheName(const RasterRequest& request);

class RasterWorkers {
  public:
    struct Job;
    using Ticket = std::shared_ptr<Job>;

    // `threads` 0 rasterises on the calling thread, in Take. No `cache`, nothing is kept on disk.
    RasterWorkers(unsigned threads, std::shared_ptr<RasterCache> cache);
    ~RasterWorkers();  // rasters not yet begun are dropped; those in progress are finished and freed
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    Ticket Submit(RasterRequest request);
    // Waits for the raster if it is not ready yet and hands it over; a ticket is taken once.
    Raster Take(const Ticket& ticket);
    bool Ready(const Ticket& ticket) const;

    RasterCache* cache() const { return m_cache.get(); }
    // From now on rasters are still read from the cache but no longer written to it.
    void StopStoring() { m_storing = false; }
    unsigned threads() const { return static_cast<unsigned>(m_threads.size()); }

  private:
    void Work();

    std::shared_ptr<RasterCache> m_cache;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a job was queued, or the workers must stop
    std::condition_variable m_done;  // a job finished
    std::deque<Ticket> m_queue;
    bool m_stopping = false;
    bool m_pruneDue = false;
    std::atomic<bool> m_storing{true};
    std::vector<std::thread> m_threads;
};

}  // namespace engine::sdl
