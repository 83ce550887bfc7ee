#include "engine/backend/sdl/RasterCache.h"

#include <SDL_image.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DiskSpace.h"

namespace engine::sdl {

namespace {

// The file format: this header, then width x height pixels of 4 bytes, row after row. A file of another
// version (another magic) is deleted and made again.
constexpr char kMagic[4] = {'S', 'B', 'R', '2'};
struct FileHeader {
    char magic[4];
    std::uint32_t width, height, opaque;
    std::uint64_t checksum;  // of the pixels, the fields above and the file's name
};
static_assert(sizeof(FileHeader) == 24);

constexpr const char* kRasterSuffix = ".raster";
// A temporary file this old and unlocked is left from a game that stopped while writing it (a write takes
// milliseconds).
constexpr auto kStalePart = std::chrono::minutes(10);

// A checksum of a raster's pixels that also sees whether every pixel is fully opaque. One pass of a
// multiply-xor over 8-byte words: several GB a second, so checking a background costs about a millisecond
// beside the read itself, and a pixel changed, zeroed or moved changes it.
class PixelDigest {
  public:
    // `bytes` is a whole number of 4-byte pixels.
    void Add(const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= bytes; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            Mix(word);
            m_alpha &= word;
        }
        if (i < bytes) {
            std::uint32_t pixel;
            std::memcpy(&pixel, p + i, 4);
            Mix(pixel);
            m_alpha &= 0xFFFFFFFF00000000ull | pixel;
        }
        m_length += bytes;
    }
    // Each 32-bit pixel keeps its alpha in its top byte, whichever half of a word it was read into.
    bool opaque() const { return (m_alpha & kAlphas) == kAlphas; }
    // The file's name is in it too, so a file copied or renamed under another raster's name fails.
    std::uint64_t Sum(std::string_view name, std::uint32_t width, std::uint32_t height, bool opaque) const {
        PixelDigest copy = *this;
        for (const char c : name) copy.Mix(static_cast<unsigned char>(c));
        std::uint64_t header = 0;
        std::memcpy(&header, kMagic, 4);
        copy.Mix(header);
        copy.Mix(width);
        copy.Mix(height);
        copy.Mix(opaque ? 1 : 0);
        copy.Mix(m_length);
        return copy.m_hash;
    }

  private:
    static constexpr std::uint64_t kAlphas = 0xFF000000FF000000ull;
    void Mix(std::uint64_t word) {
        m_hash = (m_hash ^ word) * 0x9E3779B97F4A7C15ull;
        m_hash ^= m_hash >> 32;
    }
    std::uint64_t m_hash = 0xcbf29ce484222325ull;
    std::uint64_t m_alpha = ~0ull;
    std::uint64_t m_length = 0;
};

// A file descriptor closed when it goes out of scope.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(Fd&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd, other.fd);
        return *this;
    }
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    explicit operator bool() const { return fd >= 0; }
    int Release() { return std::exchange(fd, -1); }
};

Fd OpenFolder(int at, const char* name) {
    return Fd(::openat(at, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The cache folder itself may be a link (the player keeps the cache elsewhere); nothing inside it is
// followed.
Fd OpenRoot(const std::filesystem::path& dir) {
    return Fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A writer holds a lock on its temporary file while it writes it (AtomicFile): one another game is
// still writing is never removed, however old.
bool BeingWritten(int folder, const std::string& name) {
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return true;  // not ours to judge
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return locked;
}

bool ReadAll(int fd, void* data, std::size_t bytes) {
    auto* p = static_cast<char*>(data);
    while (bytes > 0) {
        const ssize_t got = ::read(fd, p, bytes);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        p += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

std::uintmax_t FileBytes(int width, int height) {
    return sizeof(FileHeader) + static_cast<std::uintmax_t>(width) * static_cast<std::uintmax_t>(height) * 4;
}

// A file-size limit (ulimit -f) kills a process that writes past it unless SIGXFSZ is ignored; ignored, the
// write fails with EFBIG and the raster is simply not kept. A handler someone installed is left alone.
void SurviveFileSizeLimits() {
#if !defined(__EMSCRIPTEN__)
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            ::sigaction(SIGXFSZ, &ignore, nullptr);
        }
    });
#endif
}

bool IsHex(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Splits `text` at each `separator`, which must appear exactly `parts` - 1 times.
bool SplitInto(std::string_view text, char separator, std::string_view* out, int parts) {
    for (int i = 0; i < parts - 1; ++i) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) return false;
        out[i] = text.substr(0, at);
        text.remove_prefix(at + 1);
    }
    out[parts - 1] = text;
    return text.find(separator) == std::string_view::npos;
}

bool IsSize(std::string_view text) {
    std::string_view sides[2];
    return SplitInto(text, 'x', sides, 2) && IsDigits(sides[0]) && IsDigits(sides[1]);
}

// "0123456789abcdef-40x20-40x20-2.6.3.raster"
bool IsRasterName(std::string_view name) {
    if (!name.ends_with(kRasterSuffix)) return false;
    name.remove_suffix(std::strlen(kRasterSuffix));
    std::string_view fields[4];
    if (!SplitInto(name, '-', fields, 4)) return false;
    std::string_view version[3];
    return fields[0].size() == 16 && IsHex(fields[0]) && IsSize(fields[1]) && IsSize(fields[2]) &&
           SplitInto(fields[3], '.', version, 3) && IsDigits(version[0]) && IsDigits(version[1]) &&
           IsDigits(version[2]);
}

// The temporary file of a raster while it is written: the raster's name, then ".tmp-<pid>-<random>".
bool IsTemporaryOfRaster(std::string_view name) {
    const std::size_t at = name.find(kRasterSuffix);
    if (at == std::string_view::npos) return false;
    const std::string_view raster = name.substr(0, at + std::strlen(kRasterSuffix));
    return IsRasterName(raster) && IsTemporaryName(name, raster);
}

std::filesystem::file_time_type::duration Age(const struct stat& status) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto modified =
        std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return std::chrono::duration_cast<std::filesystem::file_time_type::duration>(now - modified);
}

}  // namespace

std::uintmax_t RasterCacheLimitFor(int width, int height) {
    constexpr std::uintmax_t kAtLeast = 160u << 20;
    constexpr std::uintmax_t kPerPixel =
        std::uintmax_t{2} * 90;  // two passes of about 80 bytes a window pixel, and a margin
    const std::uintmax_t pixels =
        static_cast<std::uintmax_t>(std::max(width, 0)) * static_cast<std::uintmax_t>(std::max(height, 0));
    return std::max(kAtLeast, pixels * kPerPixel);
}

std::shared_ptr<RasterCache> RasterCache::For(const std::filesystem::path& dir, Limits limits) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::shared_ptr<RasterCache>> caches;
    std::lock_guard lock(mutex);
    std::shared_ptr<RasterCache>& cache = caches[dir];
    if (!cache) {
        cache = std::make_shared<RasterCache>(dir, limits);
        OfferDiskSpace([weak = std::weak_ptr<RasterCache>(cache)]() -> std::uintmax_t {
            const std::shared_ptr<RasterCache> alive = weak.lock();
            return alive ? alive->Clear() : 0;
        });
    }
    return cache;
}

RasterCache::RasterCache(std::filesystem::path dir, Limits limits) : m_dir(std::move(dir)), m_limits(limits) {
    SurviveFileSizeLimits();
}

RasterCache::Limits RasterCache::limits() const {
    std::lock_guard lock(m_mutex);
    return m_limits;
}

void RasterCache::FitWindow(int width, int height) {
    std::lock_guard lock(m_mutex);
    if (m_limits.followsWindow) m_limits.bytes = std::max(m_limits.bytes, RasterCacheLimitFor(width, height));
}

std::string RasterCache::FileName(std::uint64_t sourceHash, int rasterWidth, int rasterHeight, int width,
                                  int height) {
    const SDL_version* image = IMG_Linked_Version();
    char name[160];
    std::snprintf(name, sizeof name, "%016llx-%dx%d-%dx%d-%u.%u.%u%s",
                  static_cast<unsigned long long>(sourceHash), rasterWidth, rasterHeight, width, height,
                  image->major, image->minor, image->patch, kRasterSuffix);
    return name;
}

bool RasterCache::IsOwnName(std::string_view name) { return IsRasterName(name) || IsTemporaryOfRaster(name); }

std::filesystem::path RasterCache::PathOf(const std::string& name) const {
    return m_dir / name.substr(0, 2) / name;
}

bool RasterCache::Store(const std::string& name, const void* pixels, int pitch, int width, int height,
                        bool opaque) {
    if (!IsRasterName(name) || width <= 0 || height <= 0) return false;
    const std::uintmax_t bytes = FileBytes(width, height);
    std::error_code ec;
    std::filesystem::create_directories(m_dir, ec);
    Fd root = OpenRoot(m_dir);
    if (!root) return false;
    // The player's progress needs the room more than a raster does.
    if (struct statvfs disk{};
        ::fstatvfs(root.fd, &disk) == 0 &&
        static_cast<std::uintmax_t>(disk.f_bavail) * disk.f_frsize < bytes + limits().keepFree)
        return false;
    const std::string shardName = name.substr(0, 2);
    if (::mkdirat(root.fd, shardName.c_str(), 0755) != 0 && errno != EEXIST) return false;
    Fd shard = OpenFolder(root.fd, shardName.c_str());  // a link in its place is not followed
    if (!shard) return false;

    PixelDigest digest;
    for (int y = 0; y < height; ++y)
        digest.Add(static_cast<const char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                   static_cast<std::size_t>(width) * 4);
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.opaque = opaque && digest.opaque() ? 1 : 0;
    header.checksum = digest.Sum(name, header.width, header.height, header.opaque != 0);

    // Written beside its place and renamed into it, so a reader finds a whole file or none. Not synced: a
    // raster lost to a power cut, or cut short by one, fails its checksum and is made again.
    struct stat there {};
    const bool occupied = ::fstatat(shard.fd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
    AtomicWriteOptions options;
    options.durable = false;
    // Something other than a file of ours in its place (a FIFO, a link, a device) is left as it is.
    options.mayReplace = [&] {
        struct stat now {};
        return ::fstatat(shard.fd, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || S_ISREG(now.st_mode);
    };
    AtomicFile out(PathOf(name), std::move(options));
    const auto bytesAt = [](const void* at, std::size_t size) {
        return std::string_view(static_cast<const char*>(at), size);
    };
    bool written = out.Write(bytesAt(&header, sizeof header));
    if (pitch == width * 4) {
        written = written && out.Write(bytesAt(pixels, bytes - sizeof header));
    } else {
        for (int y = 0; written && y < height; ++y)
            written =
                out.Write(bytesAt(static_cast<const char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch,
                                  static_cast<std::size_t>(width) * 4));
    }
    // A full disk, a file-size limit (EFBIG): the temporary file is removed and the raster not kept.
    if (!written || !out.Commit()) return false;

    bool over;
    {
        std::lock_guard lock(m_mutex);
        if (occupied)
            m_bytes -= std::min<std::uintmax_t>(m_bytes, static_cast<std::uintmax_t>(there.st_size));
        m_bytes += bytes;
        over = !m_counted || m_bytes > m_limits.bytes;
    }
    if (over) Prune(limits().bytes);  // counts the folder the first time
    return true;
}

std::uintmax_t RasterCache::Prune(std::uintmax_t limit) { return PruneTo(limit, false); }

std::uintmax_t RasterCache::Clear() { return PruneTo(0, true); }

std::uintmax_t RasterCache::PruneTo(std::uintmax_t limit, bool wait) {
    std::unique_lock pruning(m_pruning, std::defer_lock);
    if (wait) {
        pruning.lock();
    } else if (!pruning.try_lock()) {
        return 0;  // another thread is at it
    }
    struct File {
        struct timespec time;
        std::uintmax_t size;
        std::string shard, name;
    };
    std::vector<File> files;
    std::uintmax_t total = 0, removed = 0;
    Fd root = OpenRoot(m_dir);
    if (!root) return 0;
    DIR* top = ::fdopendir(::dup(root.fd));
    if (!top) return 0;
    while (const dirent* entry = ::readdir(top)) {
        const std::string shardName = entry->d_name;
        if (shardName.size() != 2 || !IsHex(shardName)) continue;
        Fd shard = OpenFolder(root.fd, shardName.c_str());  // a link named like a subfolder is not followed
        if (!shard) continue;
        DIR* inner = ::fdopendir(::dup(shard.fd));
        if (!inner) continue;
        while (const dirent* fileEntry = ::readdir(inner)) {
            const std::string name = fileEntry->d_name;
            if (name.substr(0, 2) != shardName || !IsOwnName(name)) continue;
            struct stat status {};
            if (::fstatat(shard.fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(status.st_mode))
                continue;
            const auto size = static_cast<std::uintmax_t>(status.st_size);
            if (IsTemporaryOfRaster(name)) {
                if (Age(status) > kStalePart && !BeingWritten(shard.fd, name) &&
                    ::unlinkat(shard.fd, name.c_str(), 0) == 0)
                    removed += size;
                continue;
            }
            total += size;
            files.push_back({status.st_mtim, size, shardName, name});
        }
        ::closedir(inner);
    }
    ::closedir(top);
    if (total > limit) {
        std::sort(files.begin(), files.end(), [](const File& a, const File& b) {
            return std::tie(a.time.tv_sec, a.time.tv_nsec) < std::tie(b.time.tv_sec, b.time.tv_nsec);
        });
        for (const File& file : files) {
            if (total <= limit / 4 * 3) break;
            Fd shard = OpenFolder(root.fd, file.shard.c_str());
            if (shard && ::unlinkat(shard.fd, file.name.c_str(), 0) == 0) {
                total -= file.size;
                removed += file.size;
            }
        }
    }
    std::lock_guard lock(m_mutex);
    m_bytes = total;
    m_counted = true;
    return removed;
}

void RasterCache::Forget(std::uintmax_t bytes) {
    std::lock_guard lock(m_mutex);
    m_bytes -= std::min(m_bytes, bytes);
}

std::filesystem::path RasterCache::DefaultDir(const std::string& application) {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / application / "rasters";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".cache" / application / "rasters";
    return {};
}

RasterFile::RasterFile(RasterCache& cache, const std::string& name, int width, int height)
    : m_cache(&cache), m_name(name), m_width(width), m_height(height) {
    if (!RasterCache::IsOwnName(name) || width <= 0 || height <= 0) return;
    Fd root = OpenRoot(cache.dir());
    if (!root) return;
    m_folder = OpenFolder(root.fd, name.substr(0, 2).c_str()).Release();
    if (m_folder < 0) return;
    // Only a regular file is opened: a FIFO would block the game for ever, a device may do anything.
    struct stat before {};
    if (::fstatat(m_folder, name.c_str(), &before, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(before.st_mode))
        return;
    const int fd = ::openat(m_folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat after {};
    if (::fstat(fd, &after) != 0 || after.st_dev != before.st_dev || after.st_ino != before.st_ino) {
        ::close(fd);  // replaced between the two looks
        return;
    }
    Open(fd);
}

RasterFile::RasterFile(int fd, std::string name, int width, int height)
    : m_name(std::move(name)), m_width(width), m_height(height) {
    if (width > 0 && height > 0)
        Open(fd);
    else
        ::close(fd);
}

RasterFile::~RasterFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (m_folder >= 0) ::close(m_folder);
}

void RasterFile::Open(int fd) {
    m_fd = fd;
    struct stat status {};
    FileHeader header{};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) != FileBytes(m_width, m_height) ||
        !ReadAll(fd, &header, sizeof header) || std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 ||
        header.width != static_cast<std::uint32_t>(m_width) ||
        header.height != static_cast<std::uint32_t>(m_height) || header.opaque > 1) {
        Discard();  // cut short, of another version, or of another size: made again
        return;
    }
    m_opaque = header.opaque != 0;
    m_checksum = header.checksum;
}

bool RasterFile::ReadPixels(void* pixels, int pitch) {
    if (m_fd < 0) return false;
    const auto rowBytes = static_cast<std::size_t>(m_width) * 4;
    PixelDigest digest;
    for (int y = 0; y < m_height; ++y) {
        char* row = static_cast<char*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch;
        if (!ReadAll(m_fd, row, rowBytes)) {
            Discard();
            return false;
        }
        digest.Add(row, rowBytes);
    }
    const bool whole = digest.Sum(m_name, static_cast<std::uint32_t>(m_width),
                                  static_cast<std::uint32_t>(m_height), m_opaque) == m_checksum;
    // An opaque file is drawn without blending, so it must truly be opaque.
    if (!whole || (m_opaque && !digest.opaque())) {
        Discard();
        return false;
    }
    ::futimens(m_fd, nullptr);  // read now: among the last to go when the folder is pruned
    return true;
}

// Deletes the file opened, if it is still the one under its name (not one written since).
void RasterFile::Discard() {
    if (m_fd < 0) return;
    struct stat opened {
    }, named{};
    if (m_cache && m_folder >= 0 && ::fstat(m_fd, &opened) == 0 &&
        ::fstatat(m_folder, m_name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(named.st_mode) &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
        ::unlinkat(m_folder, m_name.c_str(), 0) == 0)
        m_cache->Forget(static_cast<std::uintmax_t>(named.st_size));
    ::close(m_fd);
    m_fd = -1;
}

}  // namespace engine::sdl
