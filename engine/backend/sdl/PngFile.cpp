#include "engine/backend/sdl/PngFile.h"

#include <SDL.h>
#include <libdeflate.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::sdl {
namespace {

// libdeflate's quickest level: for a screen of flat colours and smooth gradients it already beats
// zlib's default level on size.
constexpr int kCompressionLevel = 1;

void PutBigEndian(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

// One chunk: length, type, data and the CRC of type and data.
std::vector<uint8_t> Chunk(const char type[4], const uint8_t* data, size_t size) {
    std::vector<uint8_t> chunk(12 + size);
    PutBigEndian(chunk.data(), static_cast<uint32_t>(size));
    std::memcpy(chunk.data() + 4, type, 4);
    if (size > 0) std::memcpy(chunk.data() + 8, data, size);
    const uint32_t crc = libdeflate_crc32(0, chunk.data() + 4, 4 + size);
    PutBigEndian(chunk.data() + 8 + size, crc);
    return chunk;
}

bool Fail(std::string* error, const std::string& path, const std::string& why) {
    if (error) *error = "cannot save '" + path + "' (" + why + ")";
    return false;
}

}  // namespace

bool WritePng(const SDL_Surface* surface, const std::string& path, std::string* error) {
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return Fail(error, path, "no picture");
    const auto width = static_cast<size_t>(surface->w), height = static_cast<size_t>(surface->h);
    if (width > 0x7fffffff / 4 - 1) return Fail(error, path, "the picture is too wide");

    // The image data: each row is a filter byte (0, none) followed by the row's RGBA bytes, which SDL
    // converts in one pass straight into place.
    const size_t rowBytes = 1 + width * 4;
    std::vector<uint8_t> raw(rowBytes * height, 0);
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, raw.data() + 1, static_cast<int>(rowBytes)) != 0)
        return Fail(error, path, SDL_GetError());

    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor);
    if (!compressor) return Fail(error, path, "out of memory");
    std::vector<uint8_t> deflated(libdeflate_zlib_compress_bound(compressor.get(), raw.size()));
    const size_t deflatedSize =
        libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), deflated.data(), deflated.size());
    if (deflatedSize == 0) return Fail(error, path, "the picture did not compress");

    uint8_t header[13];
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header + 4, static_cast<uint32_t>(height));
    header[8] = 8;   // bits per channel
    header[9] = 6;   // colour type: RGBA
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filtering (every row says "none")
    header[12] = 0;  // not interlaced
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const std::vector<uint8_t> parts[] = {std::vector<uint8_t>(std::begin(kSignature), std::end(kSignature)),
                                          Chunk("IHDR", header, sizeof header),
                                          Chunk("IDAT", deflated.data(), deflatedSize),
                                          Chunk("IEND", nullptr, 0)};

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return Fail(error, path, std::strerror(errno));
    struct stat info {};
    const bool regular = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    int failure = 0;
    for (const auto& part : parts) {
        errno = 0;
        if (std::fwrite(part.data(), 1, part.size(), file) != part.size()) {
            failure = errno ? errno : EIO;
            break;
        }
    }
    // A full disk often shows only when the last buffer goes out, at the flush or the close.
    errno = 0;
    if (failure == 0 && std::fflush(file) != 0) failure = errno ? errno : EIO;
    errno = 0;
    if (std::fclose(file) != 0 && failure == 0) failure = errno ? errno : EIO;
    if (failure != 0) {
        if (regular) std::remove(path.c_str());  // half a picture is no screenshot
        return Fail(error, path, std::strerror(failure));
    }
    return true;
}

}  // namespace engine::sdl
