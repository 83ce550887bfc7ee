#pragma once
// The drawer's textures kept between frames: sprites rasterised at a size and the lines of texts, keyed
// by everything that shapes their pixels. A frame's own textures always stay; beyond them the cache holds
// at most a budget of bytes and a count of textures, the least recently wanted going first, and lets go
// of what no frame has wanted for a while.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// What the drawer keeps of sprites and texts between frames, in bytes of pixels. A frame's own textures
// are always kept, so a frame that shows more than this holds more until it is gone. The busiest frame of
// the game, at 1280 x 720, shows 11 MB (a full-window background and a level's pictures).
inline constexpr std::size_t kDefaultTextureBudget = 8u << 20;

// Sprites are keyed by path and pixel size; a text's lines by everything that shapes their pixels.
// Colours are tints applied when drawing, except a text's on the software renderer, which bakes them in.
struct KeyView {
    render::DrawKind kind = render::DrawKind::Sprite;
    std::string_view name;         // sprite path or one line of UTF-8 text
    int width = 0;                 // sprite: pixel width rasterised; text: 0
    int height = 0;                // sprite: pixel height rasterised; text: font pixels
    int face = 0;                  // text: render::FontFace::Index
    std::uint32_t rgb = 0xFFFFFF;  // text: the colour baked into it; white when tinted
    int placedWidth = 0;           // sprite: the texture's size, where it differs from the raster's
    int placedHeight = 0;
    bool operator==(const KeyView&) const = default;
};

struct TextureKey {
    explicit TextureKey(const KeyView& v)
        : kind(v.kind),
          name(v.name),
          width(v.width),
          height(v.height),
          face(v.face),
          rgb(v.rgb),
          placedWidth(v.placedWidth),
          placedHeight(v.placedHeight) {}
    KeyView view() const { return {kind, name, width, height, face, rgb, placedWidth, placedHeight}; }
    // The bytes of the texture a sprite key stands for.
    std::size_t placedBytes() const { return static_cast<std::size_t>(placedWidth) * placedHeight * 4; }

    render::DrawKind kind;
    std::string name;
    int width, height;
    int face;
    std::uint32_t rgb;
    int placedWidth, placedHeight;
};

// Transparent, so a frame's look-ups hash the item's own text instead of copying it into a key.
struct TextureKeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const;
    std::size_t operator()(const TextureKey& key) const { return (*this)(key.view()); }
};

struct TextureKeyEqual {
    using is_transparent = void;
    static KeyView ViewOf(const KeyView& v) { return v; }
    static KeyView ViewOf(const TextureKey& k) { return k.view(); }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return ViewOf(a) == ViewOf(b);
    }
};

template <class Value>
using TextureKeyMap = std::unordered_map<TextureKey, Value, TextureKeyHash, TextureKeyEqual>;

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool opaque = false;              // every pixel fully opaque: an unturned, unfaded copy needs no blending
    std::uint64_t lastUsedFrame = 0;  // the last frame drawn with it
    std::uint64_t preparedFrame = 0;  // the last frame after which the next screen asked for it
    // When it was last wanted, drawn or prepared: the least recently wanted go first.
    std::uint64_t lastWanted() const { return lastUsedFrame > preparedFrame ? lastUsedFrame : preparedFrame; }
    std::size_t bytes() const {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

// A texture of the surface's pixels in the renderer, blended and smoothly scaled; null when the renderer
// cannot make it (SDL_GetError says why).
SDL_Texture* CreateTexture(SDL_Renderer* renderer, SDL_Surface* surface);

class TextureCache {
  public:
    TextureCache() = default;
    ~TextureCache();  // destroys every texture it holds, so it must go before their renderer does
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The frame being drawn: what is used from now on counts as used in it.
    void StartFrame(std::uint64_t frame) { m_frame = frame; }

    // The texture, marked as used by this frame; null when it is not held.
    CachedTexture* Use(const KeyView& key);
    bool Holds(const KeyView& key) const { return m_textures.contains(key); }
    // Marks a held texture as wanted by the next screen; false when it is not held.
    bool MarkPrepared(const KeyView& key);
    // Takes the texture over, used by this frame (or, `prepared`, wanted by the next screen only).
    CachedTexture* Add(const KeyView& key, SDL_Texture* texture, bool opaque, bool prepared = false);

    // The texture of the same sprite closest in size, if any; it is not marked used.
    CachedTexture* NearestSprite(std::string_view path, int width, int height);

    // Lets go of what no frame wanted for a while, then of the least recently wanted while over budget.
    void EvictUnused(std::uint64_t keepUnusedFrames);
    // The least recently wanted go while over budget, never one this frame drew: it is on screen.
    void TrimToBudget();
    void Clear();

    void SetBudget(std::size_t bytes) { m_budget = bytes; }
    std::size_t budget() const { return m_budget; }
    std::size_t count() const { return m_textures.size(); }
    std::size_t bytes() const { return m_bytes; }
    // The bytes this frame drew with...
    std::size_t shownBytes() const;
    // ...and those together with the ones the next screen asked for: what the budget must keep.
    std::size_t wantedBytes() const;

  private:
    using Map = TextureKeyMap<CachedTexture>;
    void Forget(Map::iterator it);
    bool OverBudget() const;

    Map m_textures;
    std::size_t m_bytes = 0;
    std::size_t m_budget = kDefaultTextureBudget;
    std::uint64_t m_frame = 0;
};

}  // namespace engine::sdl
