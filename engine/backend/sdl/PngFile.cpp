#include "engine/backend/sdl/PngFile.h"

#include <SDL.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace engine::sdl {
namespace {

// zlib's quickest level: for a screen of flat colours and smooth gradients the file is about a tenth
// of the raw pixels, and the time is spent on a few threads at once.
constexpr int kCompressionLevel = 1;
// Below this many bytes of image data one thread deflates it all: starting threads would cost more.
constexpr size_t kBytesPerStrip = size_t{256} * 1024;
constexpr unsigned kMostStrips = 8;

void PutBigEndian(uint8_t* at, uint32_t value) {
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

// Appends a chunk: its length, its type, its data, and the CRC of type and data.
void AppendChunk(std::vector<uint8_t>& file, const char type[4], const std::vector<uint8_t>& data) {
    const size_t start = file.size();
    file.resize(start + 12 + data.size());
    uint8_t* at = file.data() + start;
    PutBigEndian(at, static_cast<uint32_t>(data.size()));
    std::memcpy(at + 4, type, 4);
    if (!data.empty()) std::memcpy(at + 8, data.data(), data.size());
    uLong crc = crc32(0, at + 4, 4);
    if (!data.empty()) crc = crc32_z(crc, data.data(), data.size());
    PutBigEndian(at + 8 + data.size(), static_cast<uint32_t>(crc));
}

bool Fail(std::string* error, const std::string& path, const std::string& why) {
    if (error) *error = "cannot save '" + path + "' (" + why + ")";
    return false;
}

// Every pixel's alpha is 255: the picture is written as RGB, a quarter less to deflate, the same
// pixels when read back.
bool Opaque(const SDL_Surface* surface) {
    uint32_t alpha = 0xff000000u;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) alpha &= row[x];
    }
    return alpha == 0xff000000u;
}

// One band of rows, filtered (each row a filter byte 0, none, then its pixels) and deflated on its own.
// Every band but the last ends with a flush to a byte boundary, so the bands join into one stream.
struct Strip {
    int firstRow = 0, rows = 0;
    bool last = false;
    std::vector<uint8_t> deflated;
    uLong adler = 1;
    size_t rawSize = 0;
    bool ok = false;
};

void DeflateStrip(const SDL_Surface* surface, bool rgb, Strip& strip) {
    const auto width = static_cast<size_t>(surface->w);
    const size_t channels = rgb ? 3 : 4;
    const size_t rowBytes = 1 + width * channels;
    strip.rawSize = rowBytes * static_cast<size_t>(strip.rows);

    z_stream stream{};
    // Raw deflate: the zlib header and checksum are written once, around all the strips.
    if (deflateInit2(&stream, kCompressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    // The bound, and room for the flush's empty block.
    strip.deflated.resize(deflateBound(&stream, strip.rawSize) + 16);
    stream.next_out = strip.deflated.data();
    stream.avail_out = static_cast<uInt>(strip.deflated.size());
    // A row at a time through one small buffer: the rows never stand in memory all at once.
    std::vector<uint8_t> row(rowBytes);
    bool ok = true;
    for (int y = 0; y < strip.rows && ok; ++y) {
        uint8_t* out = row.data();
        *out++ = 0;
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                           static_cast<size_t>(strip.firstRow + y) *
                                                               static_cast<size_t>(surface->pitch));
        for (size_t x = 0; x < width; ++x, out += channels) {
            out[0] = static_cast<uint8_t>(in[x] >> 16);
            out[1] = static_cast<uint8_t>(in[x] >> 8);
            out[2] = static_cast<uint8_t>(in[x]);
            if (!rgb) out[3] = static_cast<uint8_t>(in[x] >> 24);
        }
        strip.adler = adler32_z(strip.adler, row.data(), rowBytes);
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(rowBytes);
        const bool lastRow = y + 1 == strip.rows;
        const int flush = !lastRow ? Z_NO_FLUSH : strip.last ? Z_FINISH : Z_SYNC_FLUSH;
        const int status = deflate(&stream, flush);
        ok = flush == Z_FINISH ? status == Z_STREAM_END : status == Z_OK && stream.avail_in == 0;
    }
    strip.ok = ok;
    strip.deflated.resize(stream.total_out);
    deflateEnd(&stream);
}

unsigned StripCount(size_t rawSize, int height) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    (void)rawSize;
    (void)height;
    return 1;  // a browser build without threads deflates on its own thread
#else
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto bySize = static_cast<unsigned>(std::max<size_t>(1, rawSize / kBytesPerStrip));
    return std::min({cores, bySize, kMostStrips, static_cast<unsigned>(height)});
#endif
}

}  // namespace

bool WritePng(const SDL_Surface* picture, const std::string& path, std::string* error) {
    if (picture == nullptr || picture->w <= 0 || picture->h <= 0) return Fail(error, path, "no picture");
    const auto width = static_cast<size_t>(picture->w), height = static_cast<size_t>(picture->h);
    if (width > 0x7fffffff / 4 - 1) return Fail(error, path, "the picture is too wide");
    // zlib takes each strip's length as 32 bits.
    if ((1 + width * 4) * height > 0xffffffffu) return Fail(error, path, "the picture is too large");

    // Our frames are ARGB8888; anything else is brought to it first.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> converted(nullptr, SDL_FreeSurface);
    const SDL_Surface* surface = picture;
    if (picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(
            SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(picture), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return Fail(error, path, SDL_GetError());
        surface = converted.get();
    }
    const bool rgb = Opaque(surface);

    // The rows in bands, each filtered and deflated on its own thread (the first on this one).
    const unsigned count = StripCount((1 + width * (rgb ? 3 : 4)) * height, surface->h);
    std::vector<Strip> strips(count);
    for (unsigned i = 0; i < count; ++i) {
        strips[i].firstRow = static_cast<int>(height * i / count);
        strips[i].rows = static_cast<int>(height * (i + 1) / count) - strips[i].firstRow;
        strips[i].last = i + 1 == count;
    }
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < count; ++i) {
        try {
            helpers.emplace_back(DeflateStrip, surface, rgb, std::ref(strips[i]));
        } catch (const std::system_error&) {
            break;  // no thread to be had: the strips left over are deflated here
        }
    }
    DeflateStrip(surface, rgb, strips[0]);
    for (auto& helper : helpers) helper.join();
    for (size_t i = helpers.size() + 1; i < count; ++i) DeflateStrip(surface, rgb, strips[i]);

    // IDAT: the zlib header, the strips in order, and the Adler-32 of all the image data.
    std::vector<uint8_t> idat = {0x78, 0x01};
    uLong adler = 1;
    for (const Strip& strip : strips) {
        if (!strip.ok) return Fail(error, path, "the picture did not compress");
        idat.insert(idat.end(), strip.deflated.begin(), strip.deflated.end());
        adler = adler32_combine(adler, strip.adler, static_cast<z_off_t>(strip.rawSize));
    }
    idat.resize(idat.size() + 4);
    PutBigEndian(idat.data() + idat.size() - 4, static_cast<uint32_t>(adler));

    std::vector<uint8_t> header(13);
    PutBigEndian(header.data(), static_cast<uint32_t>(width));
    PutBigEndian(header.data() + 4, static_cast<uint32_t>(height));
    header[8] = 8;            // bits per channel
    header[9] = rgb ? 2 : 6;  // colour type: RGB or RGBA
    header[10] = 0;           // deflate
    header[11] = 0;           // adaptive filtering (every row says "none")
    header[12] = 0;           // not interlaced
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    file.reserve(file.size() + size_t{3} * 12 + header.size() + idat.size());
    AppendChunk(file, "IHDR", header);
    AppendChunk(file, "IDAT", idat);
    AppendChunk(file, "IEND", {});

    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return Fail(error, path, std::strerror(errno));
    struct stat info {};
    const bool regular = fstat(fileno(out), &info) == 0 && S_ISREG(info.st_mode);
    int failure = 0;
    errno = 0;
    if (std::fwrite(file.data(), 1, file.size(), out) != file.size()) failure = errno ? errno : EIO;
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
