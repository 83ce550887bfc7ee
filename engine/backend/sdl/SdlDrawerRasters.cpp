#include "engine/backend/sdl/SdlDrawerRasters.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::sdl {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;  // the drawer's texture format
constexpr char kMagic[4] = {'S', 'B', 'R', '1'};

struct FileHeader {
    char magic[4];
    std::uint32_t width, height, opaque;
};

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

SDL_Surface* ReadCached(const std::filesystem::path& file, const RasterRequest& request, bool& opaque) {
    RasterFile cached(file, request);
    if (!cached.ok()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, request.width, request.height, 32, kFormat);
    if (!surface) return nullptr;
    if (!cached.ReadPixels(surface->pixels, surface->pitch)) {
        SDL_FreeSurface(surface);  // cut short: rasterised again and written whole
        return nullptr;
    }
    opaque = cached.opaque();
    return surface;
}

// Written beside its place and renamed into it, so a reader finds a whole file or none.
void WriteCached(const std::filesystem::path& file, const SDL_Surface* surface, bool opaque) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return;
    const std::filesystem::path part =
        file.string() + ".part" + std::to_string(static_cast<long>(getpid())) + "-" +
        std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()) % 100000);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        FileHeader header{};
        std::memcpy(header.magic, kMagic, sizeof kMagic);
        header.width = static_cast<std::uint32_t>(surface->w);
        header.height = static_cast<std::uint32_t>(surface->h);
        header.opaque = opaque ? 1 : 0;
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int y = 0; y < surface->h; ++y)
            out.write(
                static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                static_cast<std::streamsize>(surface->w) * 4);
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

std::uint64_t Fnv1a(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
}

}  // namespace

std::filesystem::path RasterCacheFile(const std::filesystem::path& dir, const RasterRequest& request) {
    const std::string name = RasterCacheName(request);
    return dir / name.substr(0, 2) / name;
}

RasterFile::RasterFile(const std::filesystem::path& file, const RasterRequest& request)
    : m_file(file), m_in(file, std::ios::binary), m_width(request.width), m_height(request.height) {
    FileHeader header{};
    m_ok = m_in && m_in.read(reinterpret_cast<char*>(&header), sizeof header) &&
           std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
           header.width == static_cast<std::uint32_t>(request.width) &&
           header.height == static_cast<std::uint32_t>(request.height);
    m_opaque = header.opaque != 0;
}

bool RasterFile::ReadPixels(void* pixels, int pitch) {
    if (!m_ok) return false;
    const auto rowBytes = static_cast<std::streamsize>(m_width) * 4;
    for (int y = 0; y < m_height; ++y) {
        if (!m_in.read(static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch, rowBytes))
            return false;
    }
    std::error_code ec;  // read now: among the last to go when the folder is pruned
    std::filesystem::last_write_time(m_file, std::filesystem::file_time_type::clock::now(), ec);
    return true;
}

// Oldest written (or read) first, down to three quarters of the limit, once the folder holds more.
void PruneRasterCache(const std::filesystem::path& dir, std::uintmax_t limit) {
    struct File {
        std::filesystem::file_time_type time;
        std::uintmax_t size;
        std::filesystem::path path;
    };
    std::vector<File> files;
    std::uintmax_t total = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        File file{it->last_write_time(fileError), it->file_size(fileError), it->path()};
        if (fileError) continue;
        total += file.size;
        files.push_back(std::move(file));
    }
    if (total <= limit) return;
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.time < b.time; });
    for (const File& file : files) {
        if (total <= limit / 4 * 3) break;
        if (std::filesystem::remove(file.path, ec)) total -= file.size;
    }
}

std::string RasterCacheName(const RasterRequest& request) {
    const SDL_version* image = IMG_Linked_Version();
    char name[160];
    std::snprintf(name, sizeof name, "%016llx-%dx%d-%dx%d-%u.%u.%u.raster",
                  static_cast<unsigned long long>(Fnv1a(*request.source)), request.rasterWidth,
                  request.rasterHeight, request.width, request.height, image->major, image->minor,
                  image->patch);
    return name;
}

std::filesystem::path DefaultRasterCacheDir(const std::string& application) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / application / "rasters";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".cache" / application / "rasters";
    return {};
}

Raster MakeRaster(const RasterRequest& request, const std::filesystem::path& cacheDir) {
    Raster result;
    std::filesystem::path file;
    if (!cacheDir.empty()) {
        file = RasterCacheFile(cacheDir, request);
        if ((result.surface = ReadCached(file, request, result.opaque))) {
            result.fromDisk = true;
            return result;
        }
    }
    SDL_Surface* raster = Rasterise(request);
    if (!raster) {
        result.error = IMG_GetError();
        return result;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(raster, kFormat, 0);
    SDL_FreeSurface(raster);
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
    if (!file.empty() && converted->w == request.width && converted->h == request.height)
        WriteCached(file, converted, result.opaque);
    return result;
}

struct RasterWorkers::Job {
    RasterRequest request;
    Raster raster;
    bool started = false;
    bool done = false;
    ~Job() { SDL_FreeSurface(raster.surface); }  // a raster no one took
};

RasterWorkers::RasterWorkers(unsigned threads, std::filesystem::path cacheDir)
    : m_cacheDir(std::move(cacheDir)) {
    // The folder is kept to its size once a run, by a worker, before it rasterises anything.
    static std::atomic<bool> pruned{false};
    m_pruneDue = !m_cacheDir.empty() && threads > 0 && !pruned.exchange(true);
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
        Raster raster = MakeRaster(ticket->request, m_cacheDir);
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
            PruneRasterCache(m_cacheDir, kRasterCacheLimit);
            lock.lock();
            continue;
        }
        Ticket job = std::move(m_queue.front());
        m_queue.pop_front();
        job->started = true;
        lock.unlock();
        Raster raster = MakeRaster(job->request, m_cacheDir);
        lock.lock();
        job->raster = std::move(raster);
        job->done = true;
        m_done.notify_all();
        if (m_stopping) break;
    }
}

}  // namespace engine::sdl
