#pragma once
// The drawer's sprite rasters made away from the main thread: a few worker threads rasterise SVG sources
// into pixel surfaces, several at once, while the drawer goes on; only the textures are made on the main
// thread. Each raster may also be kept on disk (a folder of the XDG cache), keyed by the SVG's bytes and
// the sizes, so a later start reads the pixels instead of rasterising them again. The pixels are the same
// either way: a raster from disk is the one that was rasterised.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine::sdl {

// The most the cache folder holds: beyond it, the rasters written or read longest ago go (a background at
// 1280 x 720 is 3.7 MB).
inline constexpr std::uintmax_t kRasterCacheLimit = 64u << 20;

// Keeps `dir` within `limit` bytes, the files written or read longest ago going first.
void PruneRasterCache(const std::filesystem::path& dir, std::uintmax_t limit);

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

// Rasterises one request on the calling thread, reading and writing the disk cache when `cacheDir` is not
// empty.
Raster MakeRaster(const RasterRequest& request, const std::filesystem::path& cacheDir);

// The name of a raster's file in the cache folder: the SVG's bytes, both sizes and the rasteriser's version.
std::string RasterCacheName(const RasterRequest& request);

// Where that raster's file is kept in the folder `dir`.
std::filesystem::path RasterCacheFile(const std::filesystem::path& dir, const RasterRequest& request);

// A raster's file in the cache, opened: ok() when its header is whole and of the request's size. Its pixels
// can then be read straight into a texture's memory, rows `pitch` bytes apart.
class RasterFile {
  public:
    RasterFile(const std::filesystem::path& file, const RasterRequest& request);
    bool ok() const { return m_ok; }
    bool opaque() const { return m_opaque; }
    // False when the file is cut short.
    bool ReadPixels(void* pixels, int pitch);

  private:
    std::filesystem::path m_file;
    std::ifstream m_in;
    int m_width, m_height;
    bool m_ok = false, m_opaque = false;
};

// The application's cache folder of this user: $XDG_CACHE_HOME/APPLICATION/rasters, else
// ~/.cache/APPLICATION/rasters; empty when neither can be had.
std::filesystem::path DefaultRasterCacheDir(const std::string& application);

class RasterWorkers {
  public:
    struct Job;
    using Ticket = std::shared_ptr<Job>;

    // `threads` 0 rasterises on the calling thread, in Take.
    RasterWorkers(unsigned threads, std::filesystem::path cacheDir);
    ~RasterWorkers();  // rasters not yet begun are dropped; those in progress are finished and freed
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    Ticket Submit(RasterRequest request);
    // Waits for the raster if it is not ready yet and hands it over; a ticket is taken once.
    Raster Take(const Ticket& ticket);
    bool Ready(const Ticket& ticket) const;

    const std::filesystem::path& cacheDir() const { return m_cacheDir; }
    unsigned threads() const { return static_cast<unsigned>(m_threads.size()); }

  private:
    void Work();

    std::filesystem::path m_cacheDir;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a job was queued, or the workers must stop
    std::condition_variable m_done;  // a job finished
    std::deque<Ticket> m_queue;
    bool m_stopping = false;
    bool m_pruneDue = false;
    std::vector<std::thread> m_threads;
};

}  // namespace engine::sdl
