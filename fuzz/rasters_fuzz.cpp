// Fuzzes what the game reads of its pictures: the sprite size reader (an SVG's declared size) and the
// raster cache's file reader. The first byte picks what the rest is:
//   0  an SVG document: a size is either found (positive, finite) or explained;
//   1  a length byte, a file name, then a raster cache file of that name (its checksum covers the name),
//      read for the size its header claims: accepted or refused, never a crash, and never more memory
//      than the file's own size;
//   2  pixels, written to the cache and read back: the same pixels, and opaque exactly when every pixel is.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/RasterCache.h"
#include "engine/render/SpriteLibrary.h"

namespace fs = std::filesystem;

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void SvgSize(std::string_view svg) {
    std::string problem;
    if (const auto size = engine::SvgDeclaredSize(svg, problem)) {
        Check(std::isfinite(size->x) && std::isfinite(size->y) && size->x > 0 && size->y > 0);
    } else {
        Check(!problem.empty());
    }
}

void RasterFileBytes(std::string_view bytes) {
    if (bytes.empty()) return;
    const std::size_t nameLength =
        std::min<std::size_t>(static_cast<unsigned char>(bytes[0]), bytes.size() - 1);
    const std::string name(bytes.substr(1, nameLength));
    bytes.remove_prefix(1 + nameLength);
    std::uint32_t width = 0, height = 0;
    if (bytes.size() >= 12) {
        std::memcpy(&width, bytes.data() + 4, 4);
        std::memcpy(&height, bytes.data() + 8, 4);
    }
    const int fd = ::memfd_create("raster", MFD_CLOEXEC);
    if (fd < 0) return;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            ::close(fd);
            return;
        }
        done += static_cast<std::size_t>(written);
    }
    ::lseek(fd, 0, SEEK_SET);
    const int w = width > 1 << 16 ? 0 : static_cast<int>(width),
              h = height > 1 << 16 ? 0 : static_cast<int>(height);
    engine::sdl::RasterFile file(fd, name, w, h);
    if (!file.ok()) return;
    // Accepted only when the file is exactly a header and w x h pixels, so this is within the input's size.
    Check(static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) * 4 <= bytes.size());
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    if (file.ReadPixels(pixels.data(), w * 4) && file.opaque())
        for (const std::uint32_t pixel : pixels) Check((pixel >> 24) == 0xFF);
}

void RoundTrip(std::string_view bytes) {
    static const auto cache = [] {
        const fs::path dir = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                             ("snailbrain-rasters-fuzz-" + std::to_string(::getpid()));
        static const fs::path removed = dir;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(removed, ignored);
        });
        return std::make_shared<engine::sdl::RasterCache>(
            dir, engine::sdl::RasterCache::Limits{.bytes = 1 << 20, .keepFree = 0});
    }();
    if (bytes.size() < 5) return;
    const int width = static_cast<unsigned char>(bytes[0]) % 32 + 1;
    bytes.remove_prefix(1);
    const int height = static_cast<int>(bytes.size() / 4 / static_cast<std::size_t>(width));
    if (height == 0) return;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::memcpy(pixels.data(), bytes.data(), pixels.size() * 4);
    bool opaque = true;
    for (const std::uint32_t pixel : pixels) opaque = opaque && (pixel >> 24) == 0xFF;
    const std::string name = engine::sdl::RasterCache::FileName(2, width, height, width, height);
    if (!cache->Store(name, pixels.data(), width * 4, width, height, true)) return;  // no room on this disk
    engine::sdl::RasterFile file(*cache, name, width, height);
    Check(file.ok());
    std::vector<std::uint32_t> read(pixels.size());
    Check(file.ReadPixels(read.data(), width * 4));
    Check(read == pixels);
    Check(file.opaque() == opaque);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0:
            SvgSize(rest);
            break;
        case 1:
            RasterFileBytes(rest);
            break;
        default:
            RoundTrip(rest);
            break;
    }
    return 0;
}
