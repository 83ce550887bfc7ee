#include "engine/backend/sdl/PngFile.h"

#include <SDL.h>
#include <libdeflate.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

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

// Fills in a chunk laid out at `at`: its length, its type, then `size` bytes of data already in place,
// then the CRC of type and data. Gives the end of the chunk.
uint8_t* FinishChunk(uint8_t* at, const char type[4], size_t size) {
    PutBigEndian(at, static_cast<uint32_t>(size));
    std::memcpy(at + 4, type, 4);
    PutBigEndian(at + 8 + size, libdeflate_crc32(0, at + 4, 4 + size));
    return at + 12 + size;
}

bool Fail(std::string* error, const std::string& path, const std::string& why) {
    if (error) *error = "cannot save '" + path + "' (" + why + ")";
    return false;
}

}  // namespace

bool WritePng(const SDL_Surface* picture, const std::string& path, std::string* error) {
    if (picture == nullptr || picture->w <= 0 || picture->h <= 0) return Fail(error, path, "no picture");
    const auto width = static_cast<size_t>(picture->w), height = static_cast<size_t>(picture->h);
    if (width > 0x7fffffff / 4 - 1) return Fail(error, path, "the picture is too wide");

    // Our frames are ARGB8888; anything else is brought to it first.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> converted(nullptr, SDL_FreeSurface);
    const SDL_Surface* surface = picture;
    if (picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(
            SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(picture), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return Fail(error, path, SDL_GetError());
        surface = converted.get();
    }

    // The image data: each row is a filter byte (0, none) followed by the row's RGBA bytes.
    const size_t rowBytes = 1 + width * 4;
    const size_t rawSize = rowBytes * height;
    const std::unique_ptr<uint8_t[]> raw(new uint8_t[rawSize]);
    for (size_t y = 0; y < height; ++y) {
        uint8_t* out = raw.get() + y * rowBytes;
        *out++ = 0;
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                           y * static_cast<size_t>(surface->pitch));
        for (size_t x = 0; x < width; ++x, out += 4) {
            out[0] = static_cast<uint8_t>(in[x] >> 16);
            out[1] = static_cast<uint8_t>(in[x] >> 8);
            out[2] = static_cast<uint8_t>(in[x]);
            out[3] = static_cast<uint8_t>(in[x] >> 24);
        }
    }

    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(kCompressionLevel), libdeflate_free_compressor);
    if (!compressor) return Fail(error, path, "out of memory");

    // The whole file in one buffer: the signature, IHDR, IDAT with the data deflated straight into
    // place, and IEND.
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr size_t kHeaderSize = 13;
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rawSize);
    const std::unique_ptr<uint8_t[]> file(
        new uint8_t[sizeof kSignature + (12 + kHeaderSize) + (12 + bound) + 12]);
    std::memcpy(file.get(), kSignature, sizeof kSignature);
    uint8_t* header = file.get() + sizeof kSignature + 8;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header + 4, static_cast<uint32_t>(height));
    header[8] = 8;   // bits per channel
    header[9] = 6;   // colour type: RGBA
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filtering (every row says "none")
    header[12] = 0;  // not interlaced
    uint8_t* at = FinishChunk(file.get() + sizeof kSignature, "IHDR", kHeaderSize);
    const size_t deflated = libdeflate_zlib_compress(compressor.get(), raw.get(), rawSize, at + 8, bound);
    if (deflated == 0) return Fail(error, path, "the picture did not compress");
    at = FinishChunk(at, "IDAT", deflated);
    at = FinishChunk(at, "IEND", 0);
    const auto size = static_cast<size_t>(at - file.get());

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return Fail(error, path, std::strerror(errno));
    struct stat info {};
    const bool regular = fstat(fileno(out), &info) == 0 && S_ISREG(info.st_mode);
    int failure = 0;
    errno = 0;
    if (std::fwrite(file.get(), 1, size, out) != size) failure = errno ? errno : EIO;
    // A full disk often shows only when the last buffer goes out, at the flush or the close.
    errno = 0;
    if (failure == 0 && std::fflush(out) != 0) failure = errno ? errno : EIO;
    errno = 0;
    if (std::fclose(out) != 0 && failure == 0) failure = errno ? errno : EIO;
    if (failure != 0) {
        if (regular) std::remove(path.c_str());  // half a picture is no screenshot
        return Fail(error, path, std::strerror(failure));
    }
    return true;
}

}  // namespace engine::sdl
