#include "engine/backend/sdl/SdlDrawer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/backend/sdl/SdlDrawerRasters.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/backend/sdl/SdlSpritesAhead.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/core/Log.h"
#include "engine/text/TextLayout.h"

namespace engine::sdl {

namespace {

using render::DrawItem;
using render::DrawKind;
using render::PixelRect;

// A texture or a text's layout unused for this many drawn frames is let go (three seconds of steady
// 60 fps drawing).
constexpr std::uint64_t kKeepUnusedFrames = 180;
// A runaway size (a scale animation gone wrong) is capped rather than asked of the rasteriser: at most
// twice the target's larger side, and never beyond this.
constexpr int kMaxRasterSide = 4096;
// Coordinates beyond this are a bug upstream; they would overflow SDL's integer rectangles.
constexpr float kMaxCoordinate = 1e6f;
// Every texture we make has this format: it is the software renderer's own, so its copies take the
// fast path, and every accelerated renderer accepts it.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

Uint8 ToByte(float component) {
    if (!(component > 0)) return 0;  // also NaN
    if (component >= 1) return 255;
    return static_cast<Uint8>(std::lround(component * 255.0f));
}

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// Whole pixels for a size, 0 for nothing to draw, at most `max`.
int RoundedPixels(float size, int max) {
    if (!(size > 0)) return 0;
    return static_cast<int>(std::lround(std::min(size, static_cast<float>(max))));
}

bool IsSane(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }
bool IsSane(const PixelRect& r) { return IsSane(r.x) && IsSane(r.y) && IsSane(r.w) && IsSane(r.h); }

int RoundedCoordinate(float v) {
    return static_cast<int>(std::lround(std::clamp(v, -kMaxCoordinate, kMaxCoordinate)));
}

// Clockwise degrees, 0 for no turn (whole turns included), so unrotated items take the plain copy.
float Rotation(const DrawItem& item) {
    if (!std::isfinite(item.rotationDegrees)) return 0;
    const float degrees = std::fmod(item.rotationDegrees, 360.0f);
    return degrees == 0 ? 0 : degrees;
}

float FillOf(const DrawItem& item) {
    return std::isfinite(item.fillX) ? std::clamp(item.fillX, 0.0f, 1.0f) : 1.0f;
}

// The window x left of which a filled item is drawn; infinite for a full item, so that a text wider than
// its rectangle is not cut.
float VisibleRight(const DrawItem& item, float fill) {
    return fill >= 1 ? std::numeric_limits<float>::infinity() : item.rect.x + item.rect.w * fill;
}

SDL_FRect ToSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }
SDL_FPoint CenterOf(const PixelRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// A text's line breaks and size depend on its content, font size, face and wrap width, and for a
// shrink-to-fit text on the rectangle it must fit.
struct LayoutKeyView {
    std::string_view text;
    int pixels = 0;
    int wrapWidth = 0;
    render::FontFace face;
    bool fit = false;
    float fitWidth = 0, fitHeight = 0;
    bool operator==(const LayoutKeyView&) const = default;
};

struct LayoutKey {
    explicit LayoutKey(const LayoutKeyView& v)
        : text(v.text),
          pixels(v.pixels),
          wrapWidth(v.wrapWidth),
          face(v.face),
          fit(v.fit),
          fitWidth(v.fitWidth),
          fitHeight(v.fitHeight) {}
    LayoutKeyView view() const { return {text, pixels, wrapWidth, face, fit, fitWidth, fitHeight}; }

    std::string text;
    int pixels, wrapWidth;
    render::FontFace face;
    bool fit;
    float fitWidth, fitHeight;
};

// Transparent, so a frame's look-ups hash the item's own text instead of copying it into a key.
struct LayoutKeyHash {
    using is_transparent = void;
    std::size_t operator()(const LayoutKeyView& v) const {
        std::size_t h = std::hash<std::string_view>{}(v.text);
        for (std::size_t part :
             {std::size_t(v.pixels), std::size_t(v.wrapWidth), std::size_t(v.face.Index()),
              std::size_t(v.fit), std::hash<float>{}(v.fitWidth), std::hash<float>{}(v.fitHeight)})
            h = h * 1000003u ^ part;
        return h;
    }
    std::size_t operator()(const LayoutKey& key) const { return (*this)(key.view()); }
};

struct LayoutKeyEqual {
    using is_transparent = void;
    static LayoutKeyView ViewOf(const LayoutKeyView& v) { return v; }
    static LayoutKeyView ViewOf(const LayoutKey& k) { return k.view(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return ViewOf(a) == ViewOf(b);
    }
};

// A sprite item's raster: rasterised at its rounded size, and made the texture's size where the renderer
// places it at another (the software renderer truncates a fractional size: 1108.8 is drawn 1108 wide),
// so that every frame copies it one to one instead of stretching it again.
struct SpriteSize {
    int rasterWidth = 0, rasterHeight = 0;
    int width = 0, height = 0;  // the texture's
};

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* reason) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *reason = (std::filesystem::exists(path, ec) ? "not a file: " : "no such file: ") + path.string();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (!(in && bytes << in.rdbuf())) {
        *reason = "cannot read " + path.string();
        return std::nullopt;
    }
    return std::move(bytes).str();
}

std::string Shortened(const std::string& text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return text;
    std::size_t cut = kShown;
    const auto continuesCharacter = [&](std::size_t i) {
        return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    while (cut > 0 && continuesCharacter(cut)) --cut;  // cut between whole UTF-8 characters
    return text.substr(0, cut) + "...";
}

constexpr const char* kUnusableRect = "an item with an unusable rectangle is skipped";
constexpr const char* kNoSprite = "a sprite item without a sprite is skipped";
constexpr const char* kTooLargeToTurn = "an item too large to turn is skipped";

std::string DrawTimesVariable() {
    std::string name = ApplicationName() + "_DRAW_TIMES";
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// See SdlDrawer::SetRasterCache and SetFirstScreenRasterCache.
struct RasterCacheSetting {
    std::filesystem::path folder;
    bool firstScreenOnly = false;
    std::uintmax_t bytes = 0;
};
RasterCacheSetting g_rasterCache;

// Rasterising is the one heavy thing a drawer does; a few threads are enough for a screen's pictures.
unsigned RasterThreads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 0;  // a browser build without threads rasterises as it draws
#else
    const unsigned cores = std::thread::hardware_concurrency();
    return cores <= 1 ? 0 : std::min(cores - 1, 4u);
#endif
}

// What sizes a frame's sprites: the target's pixels, the largest raster asked of the rasteriser, and
// whether the renderer is the software one (which places sprites on truncated sizes).
struct Target {
    int width = 0, height = 0;
    int maxRasterWidth = kMaxRasterSide, maxRasterHeight = kMaxRasterSide;
    bool software = false;
};

// The drawer's raster workers, over the raster cache of this user when there is one.
std::unique_ptr<RasterWorkers> MakeRasterWorkers(unsigned threads) {
    std::shared_ptr<RasterCache> cache;
    if (!g_rasterCache.folder.empty()) {
        RasterCache::Limits limits;
        if (g_rasterCache.firstScreenOnly) {
            limits.bytes = g_rasterCache.bytes;
            limits.followsWindow = false;
        }
        cache = RasterCache::For(g_rasterCache.folder, limits);
    }
    auto workers = std::make_unique<RasterWorkers>(threads, std::move(cache));
    if (g_rasterCache.firstScreenOnly) workers->StopStoring();  // the drawer writes its first screen's
    return workers;
}

// A runaway size is capped at twice the target's larger side, and at what the renderer takes.
int RasterLimit(int targetWidth, int targetHeight, int maxTexture) {
    return std::min(maxTexture, 2 * std::max({targetWidth, targetHeight, 128}));
}

SpriteSize SizeOf(const DrawItem& item, const Target& target) {
    SpriteSize size;
    size.width = size.rasterWidth = RoundedPixels(item.rect.w, target.maxRasterWidth);
    size.height = size.rasterHeight = RoundedPixels(item.rect.h, target.maxRasterHeight);
    if (target.software && Rotation(item) == 0 && !item.flipX) {
        const auto truncated = [](float v, int rounded) {
            const int whole = static_cast<int>(v);
            return whole == rounded - 1 && whole >= 1 ? whole : rounded;
        };
        size.width = truncated(item.rect.w, size.rasterWidth);
        size.height = truncated(item.rect.h, size.rasterHeight);
    }
    return size;
}

KeyView SpriteKey(const render::Sprite& sprite, const SpriteSize& size) {
    return {DrawKind::Sprite, sprite.path, size.rasterWidth, size.rasterHeight, false,
            0xFFFFFF,         size.width,  size.height};
}

RasterRequest RequestFor(const render::Sprite& sprite, const SpriteSize& size,
                         std::shared_ptr<const std::string> source, const Target& target) {
    return {.path = sprite.path,
            .source = std::move(source),
            .nativeSize = sprite.nativeSize(),
            .rasterWidth = size.rasterWidth,
            .rasterHeight = size.rasterHeight,
            .width = size.width,
            .height = size.height,
            .maxRasterWidth = target.maxRasterWidth,
            .maxRasterHeight = target.maxRasterHeight};
}

// A sprite whose picture is drawn at all: on screen, not fully faded or emptied.
bool ShowsPicture(const DrawItem& item) {
    return item.kind == DrawKind::Sprite && item.sprite && IsSane(item.rect) && FillOf(item) > 0 &&
           ToSdl(item.color).a != 0;
}

// True when the item would be a sprite copied unturned and unfaded over every pixel of the target.
bool CouldCover(const DrawItem& item, const Target& target) {
    if (item.kind != DrawKind::Sprite || !item.sprite || item.clipped || Rotation(item) != 0 || item.flipX ||
        FillOf(item) < 1 || ToSdl(item.color).a != 255 || !IsSane(item.rect))
        return false;
    const PixelRect& r = item.rect;
    const auto w = static_cast<float>(target.width), h = static_cast<float>(target.height);
    // The software renderer truncates the corner and the size to whole pixels: both must still cover.
    if (!(r.x <= 0 && r.y <= 0 && r.x + r.w >= w && r.y + r.h >= h)) return false;
    const SpriteSize size = SizeOf(item, target);
    return static_cast<int>(r.x) + size.width >= target.width &&
           static_cast<int>(r.y) + size.height >= target.height;
}

// Items before the last that could cover the target may be hidden by it: they are made only once that
// one proves see-through.
std::size_t LastPossibleCover(const render::DrawList& list, const Target& target) {
    for (std::size_t i = list.items.size(); i-- > 0;) {
        if (CouldCover(list.items[i], target)) return i;
    }
    return 0;
}

}  // namespace

struct SdlDrawer::Impl {
    struct CachedLayout {
        text::BrokenText lines;
        std::uint64_t lastUsedFrame = 0;
    };

    SdlLibraries libraries{SdlLibraries::Video::No};  // first member
    SDL_Renderer* renderer;
    std::filesystem::path assetsDir;
    SdlFonts fonts;
    int maxTextureWidth = kMaxRasterSide, maxTextureHeight = kMaxRasterSide;  // the renderer's limits
    int maxRasterWidth = kMaxRasterSide, maxRasterHeight = kMaxRasterSide;    // for this frame
    // The software renderer tints through a per-pixel path five times slower than a plain blended copy,
    // so there texts are rendered in their colour (and keyed by it); accelerated renderers tint for free.
    bool bakeTextColour = false;
    bool softwareRenderer = false;
    bool keepingFirstScreen = g_rasterCache.firstScreenOnly;  // see firstScreenRasters
    // Sprite rasters being made on the workers, by texture key; a frame takes those it shows.
    std::unique_ptr<RasterWorkers> workers;
    TextureKeyMap<RasterWorkers::Ticket> pending;
    TextureCache textures;
    std::unique_ptr<SpritesAhead> ahead;  // the upcoming list's sprites (Prepare)
    bool drawTimeLineOpen = false;        // the last Draw's line in drawTimes, waiting for Prepare's time

    SDL_Texture* whitePixel = nullptr;  // tinted and stretched for rotated solids
    std::unordered_map<std::string, std::shared_ptr<const std::string>> svgSources;  // file bytes by path
    std::unordered_set<std::string> brokenSprites;  // reported once, never tried again
    std::unordered_map<LayoutKey, CachedLayout, LayoutKeyHash, LayoutKeyEqual> layouts;
    std::string lineText;  // one line of a text, NUL-terminated for SDL_ttf

    // While a sprite's shown size keeps changing (a scale animation), rasterising every new size would
    // cost milliseconds a frame; the nearest raster already made is stretched instead until a size has
    // been asked for in two frames running.
    bool stretchWhileResizing = false;
    TextureKeyMap<std::uint64_t> sizesWaiting;  // frame last asked
    bool stretchedThisFrame = false;

    bool clipOn = false;
    SDL_Rect clipRect{};
    SDL_Rect targetRect{};  // the whole target, in pixels
    std::uint64_t frame = 0;
    DrawStats stats;
    std::vector<std::string> errors;
    std::unordered_set<std::string> reported;
    // NAME_DRAW_TIMES=FILE (NAME the application's, in capitals): every Draw appends a line "frame
    // microseconds textures-made" to FILE, for bench/window-frames, which looks for frames that take too long
    // in a real window.
    std::FILE* drawTimes = nullptr;
    // Rasters for the folder kept only until the first screen has settled, and written once the first
    // frame is shown and then (SdlDrawer::StoreFirstScreenRasters), while keepingFirstScreen; at most the
    // folder's limit of them.
    struct RasterToStore {
        std::string name;
        SDL_Surface* surface;
        bool opaque;
    };
    std::vector<RasterToStore> firstScreenRasters;
    std::uintmax_t firstScreenBytes = 0;

    void KeepForFirstScreen(const render::Sprite& sprite, const SpriteSize& size, const Raster& raster) {
        const auto bytes = static_cast<std::uintmax_t>(raster.surface->pitch) * raster.surface->h;
        if (firstScreenBytes + bytes > g_rasterCache.bytes) {
            SDL_FreeSurface(raster.surface);
            return;
        }
        firstScreenBytes += bytes;
        firstScreenRasters.push_back({RasterCacheName(RequestFor(sprite, size, SvgSource(sprite.path))),
                                      raster.surface, raster.opaque});
    }

    void StoreFirstScreenRasters(bool settled) {
        if (settled) keepingFirstScreen = false;
        for (const RasterToStore& raster : firstScreenRasters) {
            if (RasterCache* cache = workers->cache())
                cache->Store(raster.name, raster.surface->pixels, raster.surface->pitch, raster.surface->w,
                             raster.surface->h, raster.opaque);
            SDL_FreeSurface(raster.surface);
        }
        firstScreenRasters.clear();
    }

    Impl(SDL_Renderer* r, std::filesystem::path assets, FontFiles files,
         std::unique_ptr<RasterHeadStart> headStart)
        : renderer(r),
          assetsDir(std::move(assets)),
          fonts(std::move(files), [this](std::string message) { Report(std::move(message)); }) {
        if (!libraries.ok()) Report(libraries.error() + "; texts are not drawn");
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0) {
            softwareRenderer = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            bakeTextColour = softwareRenderer;
            if (info.max_texture_width > 0)
                maxTextureWidth = std::min(maxTextureWidth, info.max_texture_width);
            if (info.max_texture_height > 0)
                maxTextureHeight = std::min(maxTextureHeight, info.max_texture_height);
        }
        CreateWhitePixel();
        if (headStart) {
            workers = std::move(headStart->workers);
            svgSources = std::move(headStart->sources);
        } else {
            workers = MakeRasterWorkers(RasterThreads());
        }
        // The cache folder's limit follows the largest window of the run.
        if (RasterCache* cache = workers->cache()) {
            int width = 0, height = 0;
            if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0) cache->FitWindow(width, height);
        }
        ahead = std::make_unique<SpritesAhead>(renderer, *workers);
        if (headStart) {
            for (auto& [key, ticket] : headStart->rasters) ahead->Adopt(key.view(), std::move(ticket));
        }
        if (const char* file = std::getenv(DrawTimesVariable().c_str()); file && *file)
            drawTimes = std::fopen(file, "a");
    }

    ~Impl() {
        StoreFirstScreenRasters(true);
        ahead.reset();
        pending.clear();
        workers.reset();  // before the surfaces it may still hand over
        DestroyTextures();
        if (drawTimes) {
            EndDrawTimeLine();
            std::fclose(drawTimes);
        }
    }

    void Report(std::string message) {
        if (!reported.insert(message).second) return;
        LogMessage(message);
        errors.push_back(std::move(message));
    }

    void CountUpload(bool created) {
        for (DrawCounters* counters : {&stats.frame, &stats.total}) {
            counters->texturesCreated += created ? 1 : 0;
            counters->textureUploads += 1;
        }
    }

    void CreateWhitePixel() {
        whitePixel = SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 white = 0xFFFFFFFF;
        if (!whitePixel || SDL_UpdateTexture(whitePixel, nullptr, &white, sizeof white) != 0) {
            if (whitePixel) SDL_DestroyTexture(whitePixel);
            whitePixel = nullptr;
            Report(std::string("cannot make a texture (") + SDL_GetError() +
                   "); rotated solids are not drawn");
            return;
        }
        SDL_SetTextureBlendMode(whitePixel, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(whitePixel, SDL_ScaleModeLinear);  // smooth edges when rotated
        CountUpload(true);
    }

    void DestroyTextures() {
        textures.Clear();
        if (whitePixel) SDL_DestroyTexture(whitePixel);
        whitePixel = nullptr;
    }

    SDL_Texture* Upload(SDL_Surface* surface) {
        SDL_Texture* texture = CreateTexture(renderer, surface);
        if (texture) CountUpload(true);
        return texture;
    }

    void SpriteFailed(const std::string& path, const std::string& reason) {
        brokenSprites.insert(path);
        Report("cannot load sprite '" + path + "' (" + reason + ")");
    }

    std::shared_ptr<const std::string> SvgSource(const std::string& path) {
        if (const auto it = svgSources.find(path); it != svgSources.end()) return it->second;
        std::string reason;
        std::optional<std::string> bytes = ReadWholeFile(assetsDir / path, &reason);
        if (bytes && bytes->empty()) reason = "empty file";
        if (!bytes || bytes->empty()) {
            SpriteFailed(path, reason);
            return nullptr;
        }
        auto source = std::make_shared<const std::string>(std::move(*bytes));
        svgSources.emplace(path, source);
        return source;
    }

    // A size asked for in the previous frame too has stopped changing.
    bool SizeHasSettled(const KeyView& key) {
        auto [it, isNew] = sizesWaiting.try_emplace(TextureKey(key), frame);
        const bool settled = !isNew && it->second + 1 == frame;
        it->second = frame;
        return settled;
    }

    Target target() const {
        return {targetRect.w, targetRect.h, maxRasterWidth, maxRasterHeight, softwareRenderer};
    }

    SpriteSize SizeOf(const DrawItem& item) const { return sdl::SizeOf(item, target()); }

    RasterRequest RequestFor(const render::Sprite& sprite, const SpriteSize& size,
                             std::shared_ptr<const std::string> source) const {
        return sdl::RequestFor(sprite, size, std::move(source), target());
    }

    // The software renderer's textures are plain memory: a raster kept on disk is read straight into one,
    // with no surface between (a background is 3.7 MB that would be written, copied and let go).
    CachedTexture* TextureFromDisk(const render::Sprite& sprite, const SpriteSize& size) {
        if (!softwareRenderer || !workers->cache() || brokenSprites.contains(sprite.path)) return nullptr;
        std::shared_ptr<const std::string> source = SvgSource(sprite.path);
        if (!source) return nullptr;
        const RasterRequest request = RequestFor(sprite, size, std::move(source));
        RasterFile file(*workers->cache(), RasterCacheName(request), size.width, size.height);
        if (!file.ok()) return nullptr;
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
        void* pixels = nullptr;
        int pitch = 0;
        if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
            if (texture) SDL_DestroyTexture(texture);
            return nullptr;
        }
        const bool read = file.ReadPixels(pixels, pitch);
        SDL_UnlockTexture(texture);
        if (!read) {  // broken (deleted by the reader): rasterised again, and written whole
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        CountUpload(true);
        return textures.Add(SpriteKey(sprite, size), texture, file.opaque());
    }

    bool BeingMadeAhead(const KeyView& key) const { return ahead->BeingMade(key); }

    // Starts making the raster on a worker unless it is held, being made, or broken. False when there is
    // nothing to wait for.
    bool Request(const render::Sprite& sprite, const SpriteSize& size) {
        const KeyView key = SpriteKey(sprite, size);
        if (textures.Holds(key) || pending.find(key) != pending.end()) return true;
        if (brokenSprites.contains(sprite.path)) return false;
        if (RasterWorkers::Ticket madeAhead = ahead->Claim(key)) {
            pending.emplace(TextureKey(key), std::move(madeAhead));
            return true;
        }
        std::shared_ptr<const std::string> source = SvgSource(sprite.path);
        if (!source) return false;
        pending.emplace(TextureKey(key), workers->Submit(RequestFor(sprite, size, std::move(source))));
        return true;
    }

    // Every sprite of the frame that is neither held nor being made is handed to the workers first, so
    // that a frame showing several new pictures rasterises them side by side.
    void RequestShown(const render::DrawList& list, std::size_t first) {
        for (std::size_t i = first; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            if (!ShowsPicture(item)) continue;
            const SpriteSize size = SizeOf(item);
            if (size.width < 1 || size.height < 1) continue;
            // While sizes change, a raster already held is stretched instead (see SpriteTexture).
            if (stretchWhileResizing &&
                textures.NearestSprite(item.sprite->path, size.rasterWidth, size.rasterHeight))
                continue;
            const KeyView key = SpriteKey(*item.sprite, size);
            if (textures.Use(key) || (!BeingMadeAhead(key) && TextureFromDisk(*item.sprite, size))) continue;
            Request(*item.sprite, size);
        }
    }

    CachedTexture* SpriteTexture(const render::Sprite& sprite, const SpriteSize& size) {
        const KeyView key = SpriteKey(sprite, size);
        if (CachedTexture* cached = textures.Use(key)) return cached;
        if (brokenSprites.contains(sprite.path)) return nullptr;
        if (stretchWhileResizing && !pending.contains(key) && !SizeHasSettled(key)) {
            if (CachedTexture* nearest =
                    textures.NearestSprite(sprite.path, size.rasterWidth, size.rasterHeight)) {
                nearest->lastUsedFrame = frame;
                stretchedThisFrame = true;
                return nearest;
            }
        }
        if (!pending.contains(key) && !BeingMadeAhead(key)) {
            if (CachedTexture* fromDisk = TextureFromDisk(sprite, size)) return fromDisk;
        }
        if (!Request(sprite, size)) return nullptr;
        const auto it = pending.find(key);
        Raster raster = workers->Take(it->second);
        pending.erase(it);
        if (!raster.surface) {
            SpriteFailed(sprite.path, raster.error);
            return nullptr;
        }
        SDL_Texture* texture = Upload(raster.surface);
        if (keepingFirstScreen && !raster.fromDisk) {
            KeepForFirstScreen(sprite, size, raster);
        } else {
            SDL_FreeSurface(raster.surface);
        }
        if (!texture) {  // out of memory, not the file's fault: reported once, tried again next frame
            Report("cannot upload sprite '" + sprite.path + "' at " + std::to_string(size.width) + " x " +
                   std::to_string(size.height) + " (" + SDL_GetError() + ")");
            return nullptr;
        }
        return textures.Add(key, texture, raster.opaque);
    }

    // The lines of a text and the size it is set at, broken once and kept while the text is shown.
    const text::BrokenText* Layout(const DrawItem& item) {
        const LayoutKeyView key{.text = item.text,
                                .pixels = text::FontPixelsOf(item),
                                .wrapWidth = text::WrapWidthOf(item),
                                .face = item.face(),
                                .fit = item.bestFit,
                                .fitWidth = item.bestFit ? item.rect.w : 0,
                                .fitHeight = item.bestFit ? item.rect.h : 0};
        if (const auto it = layouts.find(key); it != layouts.end()) {
            it->second.lastUsedFrame = frame;
            return &it->second.lines;
        }
        std::optional<text::BrokenText> lines = text::BreakItem(item, fonts);
        if (!lines) return nullptr;  // no font: reported once by the fonts
        return &layouts.emplace(LayoutKey(key), CachedLayout{std::move(*lines), frame}).first->second.lines;
    }

    CachedTexture* LineTexture(const DrawItem& item, std::string_view line, int pixels, SDL_Color colour) {
        const SDL_Color ink =
            bakeTextColour ? SDL_Color{colour.r, colour.g, colour.b, 255} : SDL_Color{255, 255, 255, 255};
        const Uint32 rgb = Uint32(ink.r) << 16 | Uint32(ink.g) << 8 | ink.b;
        const KeyView key{DrawKind::Text, line, 0, pixels, item.face().Index(), rgb};
        if (CachedTexture* cached = textures.Use(key)) return cached;
        TTF_Font* font = fonts.Font(pixels, item.face());
        if (!font) return nullptr;
        lineText.assign(line);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, lineText.c_str(), ink);
        SDL_Texture* texture = surface ? Upload(surface) : nullptr;
        SDL_FreeSurface(surface);
        if (!texture) {  // SDL_ttf reports its errors through SDL_GetError too
            Report("cannot draw text '" + Shortened(item.text) + "' (" + SDL_GetError() + ")");
            return nullptr;
        }
        return textures.Add(key, texture, false);
    }

    static void Tint(SDL_Texture* texture, SDL_Color color) {
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
    }

    // Copies a texture onto `dest`, keeping what lies left of `visibleRight`, turned clockwise about `pivot`
    // (window pixels): a partly filled item turns about the whole item's centre and so stays in place.
    void CopyPart(SDL_Texture* texture, int textureWidth, int textureHeight, SDL_FRect dest,
                  float visibleRight, float degrees, SDL_FPoint pivot, bool flipX) {
        const float visibleWidth = std::min(dest.w, visibleRight - dest.x);
        if (!(visibleWidth > 0) || !(dest.h > 0)) return;
        SDL_Rect source{0, 0, textureWidth, textureHeight};
        if (visibleWidth < dest.w) {
            source.w = std::clamp(
                static_cast<int>(std::lround(static_cast<float>(textureWidth) * visibleWidth / dest.w)), 1,
                textureWidth);
            // A mirrored item shows the source's right part on its left.
            if (flipX) source.x = textureWidth - source.w;
        }
        SDL_FRect part{dest.x, dest.y, visibleWidth, dest.h};
        // The software renderer allocates a surface the size of a stretched or turned copy, so a giant
        // item (a zoom overshooting) could ask for gigabytes: giant copies are cut down to what can show.
        if (part.w > CopyLimit() || part.h > CopyLimit()) {
            if (degrees != 0) {
                Report(kTooLargeToTurn);
                return;
            }
            if (!CropToVisible(part, source, flipX)) return;
        }
        if (degrees == 0 && !flipX) {
            // On whole pixels, as the software renderer places a copy: a GPU renderer (a desktop
            // window, a browser's WebGL) then draws the frame an off-screen one does.
            part = {std::trunc(part.x), std::trunc(part.y), std::trunc(part.w), std::trunc(part.h)};
            SDL_RenderCopyF(renderer, texture, &source, &part);
            return;
        }
        const SDL_FPoint centre{pivot.x - part.x, pivot.y - part.y};
        SDL_RenderCopyExF(renderer, texture, &source, &part, degrees, &centre,
                          flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }

    // Shrinks an unturned copy to the whole texels that cover the visible part of the target. False when
    // nothing of it shows.
    bool CropToVisible(SDL_FRect& part, SDL_Rect& source, bool flipX) const {
        const SDL_Rect& bounds = clipOn ? clipRect : targetRect;
        const float scaleX = part.w / static_cast<float>(source.w),
                    scaleY = part.h / static_cast<float>(source.h);
        auto texelRange = [](float partStart, float scale, int texels, int boundsStart, int boundsEnd) {
            const float first = std::floor((static_cast<float>(boundsStart) - partStart) / scale);
            const float end = std::ceil((static_cast<float>(boundsEnd) - partStart) / scale);
            return std::pair{static_cast<int>(std::clamp(first, 0.0f, static_cast<float>(texels))),
                             static_cast<int>(std::clamp(end, 0.0f, static_cast<float>(texels)))};
        };
        const auto [u0, u1] = texelRange(part.x, scaleX, source.w, bounds.x, bounds.x + bounds.w);
        const auto [v0, v1] = texelRange(part.y, scaleY, source.h, bounds.y, bounds.y + bounds.h);
        if (u1 <= u0 || v1 <= v0) return false;
        // Mirrored, the texels counted from the item's left are the source's from its right.
        source.x += flipX ? source.w - u1 : u0;
        source.y += v0;
        source.w = u1 - u0;
        source.h = v1 - v0;
        part = {part.x + static_cast<float>(u0) * scaleX, part.y + static_cast<float>(v0) * scaleY,
                static_cast<float>(u1 - u0) * scaleX, static_cast<float>(v1 - v0) * scaleY};
        return true;
    }

    // False when the item's clip leaves nothing to draw.
    bool ApplyClip(const DrawItem& item) {
        if (!item.clipped) {
            if (clipOn) SDL_RenderSetClipRect(renderer, nullptr);
            clipOn = false;
            return true;
        }
        const PixelRect& c = item.clip;
        if (!IsSane(c)) return false;
        const int left = RoundedCoordinate(c.x), top = RoundedCoordinate(c.y);
        const int right = RoundedCoordinate(c.x + c.w), bottom = RoundedCoordinate(c.y + c.h);
        if (right <= left || bottom <= top) return false;
        clipRect = {left, top, right - left, bottom - top};
        SDL_RenderSetClipRect(renderer, &clipRect);
        clipOn = true;
        return true;
    }

    void DrawSolid(const DrawItem& item) {
        const SDL_Color color = ToSdl(item.color);
        const float fill = FillOf(item);
        if (color.a == 0 || fill <= 0 || !(item.rect.w > 0) || !(item.rect.h > 0)) return;
        const float degrees = Rotation(item);
        if (degrees == 0) {
            const SDL_FRect part{item.rect.x, item.rect.y, item.rect.w * fill, item.rect.h};
            // Opaque fills are plain stores; only translucent ones need blending.
            SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(renderer, &part);
            return;
        }
        if (!whitePixel) return;
        Tint(whitePixel, color);
        CopyPart(whitePixel, 1, 1, ToSdl(item.rect), VisibleRight(item, fill), degrees, CenterOf(item.rect),
                 false);
    }

    void DrawSprite(const DrawItem& item) {
        if (!item.sprite) {
            Report(kNoSprite);
            return;
        }
        const SDL_Color color = ToSdl(item.color);
        const float fill = FillOf(item);
        const SpriteSize size = SizeOf(item);
        if (color.a == 0 || fill <= 0 || size.width < 1 || size.height < 1) return;
        CachedTexture* cached = SpriteTexture(*item.sprite, size);
        if (!cached) return;
        const float degrees = Rotation(item);
        // A turned copy must blend: its corners are transparent even when the picture is not.
        const bool plainCopy = cached->opaque && color.a == 255 && degrees == 0;
        SDL_SetTextureBlendMode(cached->texture, plainCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        Tint(cached->texture, color);
        CopyPart(cached->texture, cached->width, cached->height, ToSdl(item.rect), VisibleRight(item, fill),
                 degrees, CenterOf(item.rect), item.flipX);
    }

    // Each laid-out line is its own texture, copied where the layout puts it; a turned or mirrored
    // text turns and mirrors as one piece about its rectangle's centre, as text::DrawnPoint tells the checks.
    void DrawText(const DrawItem& item) {
        const SDL_Color color = ToSdl(item.color);
        const float fill = FillOf(item);
        if (item.text.empty() || color.a == 0 || fill <= 0 || text::FontPixelsOf(item) < 1) return;
        const text::BrokenText* lines = Layout(item);
        if (!lines) return;
        const float degrees = Rotation(item), visibleRight = VisibleRight(item, fill);
        const SDL_FPoint pivot = CenterOf(item.rect);
        const SDL_Color tint = bakeTextColour ? SDL_Color{255, 255, 255, color.a} : color;
        const std::string_view all = item.text;
        // An unturned text's lines below the target or above it show nothing: they are neither rendered
        // nor copied, so drawing costs what shows, however long the text.
        const bool upright = degrees == 0;
        const float clipTop = clipOn ? static_cast<float>(clipRect.y) : 0;
        const float clipBottom =
            clipOn ? static_cast<float>(clipRect.y + clipRect.h) : static_cast<float>(targetRect.h);
        for (std::size_t i = 0; i < lines->lines.size(); ++i) {
            const text::LineRun& run = lines->lines[i];
            if (run.begin == run.end) continue;
            if (upright) {
                const PixelRect box = text::LineBox(*lines, i, item);
                if (box.y >= clipBottom) break;  // the lines run down the screen
                if (box.y + box.h <= clipTop) continue;
            }
            CachedTexture* cached =
                LineTexture(item, all.substr(run.begin, run.end - run.begin), lines->pixels, color);
            if (!cached) return;
            const PixelRect box = text::LineBox(*lines, i, item);
            // A mirrored text mirrors as one block about its rectangle's centre, each line with it.
            const float x = item.flipX ? 2 * pivot.x - box.x - static_cast<float>(cached->width) : box.x;
            const SDL_FRect placed{x, box.y, static_cast<float>(cached->width),
                                   static_cast<float>(cached->height)};
            Tint(cached->texture, tint);
            CopyPart(cached->texture, cached->width, cached->height, placed, visibleRight, degrees, pivot,
                     item.flipX);
        }
    }

    void EvictUnused() {
        textures.EvictUnused(kKeepUnusedFrames);
        std::erase_if(sizesWaiting, [this](const auto& waiting) { return waiting.second != frame; });
        std::erase_if(layouts, [this](const auto& layout) {
            return frame - layout.second.lastUsedFrame >= kKeepUnusedFrames;
        });
        fonts.CloseUnused(kKeepUnusedFrames);
    }

    float CopyLimit() const { return 2.0f * static_cast<float>(std::max(maxRasterWidth, maxRasterHeight)); }

    // An item hidden below a cover is not drawn, but a misuse in it is still told, as if it were drawn.
    void ReportMisuse(const DrawItem& item) {
        if (!IsSane(item.rect)) {
            Report(kUnusableRect);
        } else if (item.kind == DrawKind::Sprite && !item.sprite) {
            Report(kNoSprite);
        } else if (Rotation(item) != 0 && std::max(item.rect.w, item.rect.h) > CopyLimit()) {
            Report(kTooLargeToTurn);
        }
    }

    // True when the item could cover the target (see CouldCover) and its picture is opaque.
    bool CoversTarget(const DrawItem& item) {
        if (!CouldCover(item, target())) return false;
        const SpriteSize size = SizeOf(item);
        const CachedTexture* cached = SpriteTexture(*item.sprite, size);
        return cached && cached->opaque && cached->width == size.width && cached->height == size.height;
    }

    // The last item that covers the whole target hides all before it, and the clear.
    std::optional<std::size_t> LastCover(const render::DrawList& list) {
        for (std::size_t i = list.items.size(); i-- > 0;) {
            if (CoversTarget(list.items[i])) return i;
        }
        return std::nullopt;
    }

    static long long MicrosSince(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();
    }

    // A frame's line in drawTimes is "frame microseconds textures-made", then, when Prepare followed it,
    // "prepare-microseconds textures-prepared"; a Prepare after a frame that drew nothing has a line of its
    // own with a draw of 0.
    void EndDrawTimeLine() {
        if (!drawTimeLineOpen) return;
        std::fputc('\n', drawTimes);
        std::fflush(drawTimes);
        drawTimeLineOpen = false;
    }

    void Draw(const render::DrawList& list) {
        const auto start = std::chrono::steady_clock::now();
        DrawFrame(list);
        if (drawTimes) {
            EndDrawTimeLine();
            std::fprintf(drawTimes, "%llu %lld %llu", static_cast<unsigned long long>(frame),
                         MicrosSince(start), static_cast<unsigned long long>(stats.frame.texturesCreated));
            std::fflush(drawTimes);
            drawTimeLineOpen = true;
        }
    }

    bool Prepare(const render::DrawList& list) {
        // Sizes are known once a frame has been drawn; without worker threads nothing is made ahead.
        if (frame == 0 || workers->threads() == 0) return false;
        const auto start = std::chrono::steady_clock::now();
        std::size_t made = 0;
        const bool more = PrepareSprites(list, start, &made);
        if (drawTimes && (made > 0 || drawTimeLineOpen)) {
            if (!drawTimeLineOpen)
                std::fprintf(drawTimes, "%llu 0 0", static_cast<unsigned long long>(frame));
            std::fprintf(drawTimes, " %lld %zu", MicrosSince(start), made);
            drawTimeLineOpen = true;
            EndDrawTimeLine();
        }
        return more;
    }

    bool PrepareSprites(const render::DrawList& list, std::chrono::steady_clock::time_point start,
                        std::size_t* made) {
        ahead->Begin();
        for (const DrawItem& item : list.items) {
            if (!ShowsPicture(item) || brokenSprites.contains(item.sprite->path)) continue;
            const SpriteSize size = SizeOf(item);
            if (size.width < 1 || size.height < 1) continue;
            const KeyView key = SpriteKey(*item.sprite, size);
            if (textures.MarkPrepared(key)) continue;
            ahead->Want(key, [&]() -> std::optional<RasterRequest> {
                std::shared_ptr<const std::string> source = SvgSource(item.sprite->path);
                if (!source) return std::nullopt;
                return RequestFor(*item.sprite, size, std::move(source));
            });
        }
        const SpritesAhead::Outcome outcome = ahead->Finish(textures, targetRect.w, targetRect.h, start);
        *made = outcome.made;
        stats.texturesPrepared += outcome.made;
        stats.readyRasterBytes = outcome.readyBytes;
        textures.TrimToBudget();
        stats.cachedTextures = textures.count();
        stats.cachedBytes = textures.bytes();
        stats.peakCachedBytes = std::max(stats.peakCachedBytes, textures.bytes());
        return outcome.more;
    }

    void DrawFrame(const render::DrawList& list) {
        frame = ++stats.framesDrawn;
        textures.StartFrame(frame);
        fonts.SetTick(frame);
        stats.frame = {};
        stretchedThisFrame = false;
        targetRect = {};
        SDL_GetRendererOutputSize(renderer, &targetRect.w, &targetRect.h);
        if (RasterCache* cache = workers->cache()) cache->FitWindow(targetRect.w, targetRect.h);
        maxRasterWidth = RasterLimit(targetRect.w, targetRect.h, maxTextureWidth);
        maxRasterHeight = RasterLimit(targetRect.w, targetRect.h, maxTextureHeight);
        SDL_RenderSetClipRect(renderer, nullptr);
        clipOn = false;
        // Everything below an opaque picture that fills the target (a screen's background over the
        // menu's) is hidden: it is neither cleared nor drawn.
        RequestShown(list, LastPossibleCover(list, target()));
        const std::optional<std::size_t> cover = LastCover(list);
        const std::size_t first = cover.value_or(0);
        for (std::size_t i = 0; i < first; ++i) ReportMisuse(list.items[i]);
        if (!cover) {
            const SDL_Color clear = ToSdl(list.clearColor);
            SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
            SDL_RenderClear(renderer);
        }
        for (std::size_t i = first; i < list.items.size(); ++i) {
            const DrawItem& item = list.items[i];
            if (!IsSane(item.rect)) {
                Report(kUnusableRect);
                continue;
            }
            if (!ApplyClip(item)) continue;
            switch (item.kind) {
                case DrawKind::Solid:
                    DrawSolid(item);
                    break;
                case DrawKind::Sprite:
                    DrawSprite(item);
                    break;
                case DrawKind::Text:
                    DrawText(item);
                    break;
            }
        }
        if (clipOn) SDL_RenderSetClipRect(renderer, nullptr);
        clipOn = false;
        // A raster asked for but not drawn (its item clipped away) is not kept waiting for a later frame.
        pending.clear();
        EvictUnused();
        stats.cachedTextures = textures.count();
        stats.cachedBytes = textures.bytes();
        stats.shownBytes = textures.shownBytes();
        stats.peakCachedBytes = std::max(stats.peakCachedBytes, textures.bytes());
    }
};

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::filesystem::path assetsDir, FontFiles fonts)
    : SdlDrawer(renderer, std::move(assetsDir), std::move(fonts), nullptr) {}

SdlDrawer::SdlDrawer(SDL_Renderer* renderer, std::filesystem::path assetsDir, FontFiles fonts,
                     std::unique_ptr<HeadStart> headStart)
    : m_impl(std::make_unique<Impl>(renderer, std::move(assetsDir), std::move(fonts), std::move(headStart))) {
}

std::unique_ptr<RasterHeadStart> SdlDrawer::StartRasters(const std::vector<const render::DrawList*>& lists,
                                                         int width, int height,
                                                         const std::filesystem::path& assetsDir) {
    const unsigned threads = RasterThreads();
    if (threads == 0 || width < 1 || height < 1) return nullptr;
    auto start = std::make_unique<RasterHeadStart>();
    start->workers = MakeRasterWorkers(threads);
    const int limit = RasterLimit(width, height, kMaxRasterSide);
    const Target target{width, height, limit, limit, /*software=*/false};
    for (const render::DrawList* list : lists) {
        for (std::size_t i = LastPossibleCover(*list, target); i < list->items.size(); ++i) {
            const DrawItem& item = list->items[i];
            if (!ShowsPicture(item)) continue;
            const SpriteSize size = SizeOf(item, target);
            if (size.width < 1 || size.height < 1) continue;
            const KeyView key = SpriteKey(*item.sprite, size);
            if (start->rasters.contains(key)) continue;
            auto& source = start->sources[item.sprite->path];
            if (!source) {
                std::string reason;  // told by the drawer when a frame draws it
                std::optional<std::string> bytes = ReadWholeFile(assetsDir / item.sprite->path, &reason);
                if (!bytes || bytes->empty()) {
                    start->sources.erase(item.sprite->path);
                    continue;
                }
                source = std::make_shared<const std::string>(std::move(*bytes));
            }
            start->rasters.emplace(TextureKey(key),
                                   start->workers->Submit(RequestFor(*item.sprite, size, source, target)));
        }
    }
    return start;
}

SdlDrawer::~SdlDrawer() = default;

void SdlDrawer::Draw(const render::DrawList& list) { m_impl->Draw(list); }

void SdlDrawer::StoreFirstScreenRasters(bool settled) { m_impl->StoreFirstScreenRasters(settled); }

void SdlDrawer::ReleaseTextures() {
    m_impl->DestroyTextures();
    m_impl->CreateWhitePixel();
    m_impl->stats.cachedTextures = 0;
    m_impl->stats.cachedBytes = 0;
}

bool SdlDrawer::Prepare(const render::DrawList& upcoming) { return m_impl->Prepare(upcoming); }

void SdlDrawer::SetRasterCache(std::filesystem::path folder) { g_rasterCache = {std::move(folder)}; }

void SdlDrawer::SetFirstScreenRasterCache(std::filesystem::path folder, std::uintmax_t bytes) {
    g_rasterCache = {std::move(folder), true, bytes};
}

void SdlDrawer::SetTextureBudget(std::size_t bytes) { m_impl->textures.SetBudget(bytes); }

std::size_t SdlDrawer::textureBudget() const { return m_impl->textures.budget(); }

const DrawStats& SdlDrawer::stats() const { return m_impl->stats; }

const std::vector<std::string>& SdlDrawer::errors() const { return m_impl->errors; }

void SdlDrawer::SetStretchWhileResizing(bool on) { m_impl->stretchWhileResizing = on; }

bool SdlDrawer::needsRefresh() const { return m_impl->stretchedThisFrame; }

}  // namespace engine::sdl
