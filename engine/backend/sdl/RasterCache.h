#pragma once
// The folder on disk where sprite rasters are kept between runs (a folder of the XDG cache). It trusts
// nothing it finds there: it opens only regular files it named itself, never follows a link inside the
// folder, checks every file's checksum (pixels and header) before its pixels are used, and deletes a file
// that fails, so the raster is made again. Pruning removes only its own files, the ones used longest ago
// first, and it keeps the folder within its size as it writes, not only at start. It never fills the disk:
// a raster is not written when the file system would be left nearly full, and a write that fails (a full
// disk, a file-size limit) is a raster not kept, never a crash.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace engine::sdl {

// The most the folder holds, for a window of width x height: room for two passes through the whole game at
// that size (a pass writes about 80 bytes a window pixel: 70 MiB at 1280 x 720), and never under 160 MiB.
std::uintmax_t RasterCacheLimitFor(int width, int height);

// A raster is not written when it would leave less than this free on the folder's file system: the
// player's progress needs the room more.
inline constexpr std::uintmax_t kRasterCacheKeepFree = 128u << 20;

class RasterCache {
  public:
    struct Limits {
        std::uintmax_t bytes = RasterCacheLimitFor(0, 0);
        std::uintmax_t keepFree = kRasterCacheKeepFree;
        bool followsWindow = true;  // FitWindow raises `bytes` to what a larger window needs
    };

    // The one cache of this process for `dir`, made on first use with `limits`; its limit then only grows
    // (FitWindow). The first cache made also offers its files to engine::ReleaseDiskSpace, for the player's
    // progress.
    static std::shared_ptr<RasterCache> For(const std::filesystem::path& dir, Limits limits);
    static std::shared_ptr<RasterCache> For(const std::filesystem::path& dir) { return For(dir, Limits{}); }

    RasterCache(std::filesystem::path dir, Limits limits);
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    const std::filesystem::path& dir() const { return m_dir; }
    Limits limits() const;
    // Raises the size limit to what a window of width x height needs (unless the limit is fixed); never
    // lowers it.
    void FitWindow(int width, int height);

    // The name of a raster's file: the SVG's bytes (hashed), both sizes and the rasteriser's version.
    static std::string FileName(std::uint64_t sourceHash, int rasterWidth, int rasterHeight, int width,
                                int height);
    // True for a name this cache writes: a raster's file or its temporary file while it is written.
    static bool IsOwnName(std::string_view name);
    // Where the file of that name is kept (a subfolder named after its first two characters).
    std::filesystem::path PathOf(const std::string& name) const;

    // Writes a width x height raster (rows `pitch` bytes apart, in the drawer's 32-bit format) under `name`,
    // whole or not at all. False when it was not kept: no room, a file-size limit, a full disk.
    bool Store(const std::string& name, const void* pixels, int pitch, int width, int height, bool opaque);

    // Keeps the folder within `bytes`, the files used longest ago going first, down to three quarters of
    // it once it holds more; also removes temporary files that no running game is still writing. Only
    // this cache's own regular files are touched. Returns the bytes removed; nothing when another thread is
    // pruning at the time.
    std::uintmax_t Prune(std::uintmax_t bytes);
    // Removes every raster it keeps (the disk is full and something more precious must be written), after
    // any prune in progress.
    std::uintmax_t Clear();

    // The application's cache folder of this user: $XDG_CACHE_HOME/APPLICATION/rasters, else
    // ~/.cache/APPLICATION/rasters; empty when neither can be had.
    static std::filesystem::path DefaultDir(const std::string& application);

  private:
    friend class RasterFile;
    std::uintmax_t PruneTo(std::uintmax_t bytes, bool wait);
    void Forget(std::uintmax_t bytes);  // a file of that size was deleted by a reader

    std::filesystem::path m_dir;
    mutable std::mutex m_mutex;
    Limits m_limits;
    // What this process believes the folder holds: counted at the first write, then kept up to date.
    std::uintmax_t m_bytes = 0;
    bool m_counted = false;
    std::mutex m_pruning;  // one prune at a time
};

// A raster's file in the cache, opened for a width x height raster: ok() when it is a regular file (never
// a link, a FIFO or a device) with a whole header of that size. ReadPixels then reads the pixels straight
// into a texture's memory and checks them against the file's checksum.
class RasterFile {
  public:
    RasterFile(RasterCache& cache, const std::string& name, int width, int height);
    // The same checks on a file already open under `name` (the fuzz target's); it takes the descriptor, and
    // a file that fails is not deleted.
    RasterFile(int fd, std::string name, int width, int height);
    ~RasterFile();
    RasterFile(const RasterFile&) = delete;
    RasterFile& operator=(const RasterFile&) = delete;

    bool ok() const { return m_fd >= 0; }
    bool opaque() const { return m_opaque; }
    // False when the file is cut short, its checksum fails, or it says opaque of pixels that are not; the
    // file is then deleted (the raster is made again and written whole) and `pixels` hold nothing useful.
    bool ReadPixels(void* pixels, int pitch);

  private:
    void Open(int fd);
    void Discard();

    RasterCache* m_cache = nullptr;
    std::string m_name;
    int m_folder = -1;  // the subfolder it is in, while open
    int m_fd = -1, m_width, m_height;
    bool m_opaque = false;
    std::uint64_t m_checksum = 0;
};

}  // namespace engine::sdl
