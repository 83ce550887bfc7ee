/*
 * Keeps drawn textures in one hash map with the frame each was last drawn and last prepared, and
 * evicts by those two numbers. StartFrame sets m_frame; Use, MarkPrepared and Add stamp entries
 * with it, and TrimToBudget and EvictUnused compare against it. m_bytes mirrors the summed sizes
 * of the map's entries, so each path that adds or removes one must adjust it too.
 */
#include "engine/backend/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace engine::sdl {

namespace {

// No more than this many textures are kept at once, whatever their bytes.
constexpr std::size_t kMaxCachedTextures = 256;

// Order matters, so swapped sizes hash apart: from h = 0, {2, 3} gives 2000005 but {3, 2} gives
// 3000011.
std::size_t Mixed(std::size_t h, std::initializer_list<std::size_t> parts) {
    for (std::size_t part : parts) h = h * 1000003u ^ part;
    return h;
}

}  // namespace

// Hashes the same fields that KeyView's equality compares. A field left out of equality must stay
// out of here as well, or equal keys could land in different buckets.
std::size_t TextureKeyHash::operator()(const KeyView& v) const {
    return Mixed(std::hash<std::string_view>{}(v.name),
                 {std::size_t(v.kind), std::size_t(v.width), std::size_t(v.height), std::size_t(v.face),
                  std::size_t(v.rgb), std::size_t(v.placedWidth), std::size_t(v.placedHeight)});
}

SDL_Texture* CreateTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

TextureCache::~TextureCache() { Clear(); }

CachedTexture* TextureCache::Use(const KeyView& key) {
    const auto it = m_textures.find(key);
    if (it == m_textures.end()) return nullptr;
    it->second.lastUsedFrame = m_frame;
    return &it->second;
}

bool TextureCache::MarkPrepared(const KeyView& key) {
    const auto it = m_textures.find(key);
    if (it == m_textures.end()) return false;
    it->second.preparedFrame = m_frame;
    return true;
}

// The key must not be held yet: emplace keeps an existing entry, while m_bytes would already count
// the new texture. The returned pointer stays valid until that entry is erased, even when the map
// grows.
CachedTexture* TextureCache::Add(const KeyView& key, SDL_Texture* texture, bool opaque, bool prepared) {
    // 0 stands for "never" in the stamp that does not apply.
    CachedTexture cached{texture, 0, 0, opaque, prepared ? 0 : m_frame, prepared ? m_frame : 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &cached.width, &cached.height);
    m_bytes += cached.bytes();
    return &m_textures.emplace(TextureKey(key), cached).first->second;
}

CachedTexture* TextureCache::NearestSprite(std::string_view path, int width, int height) {
    CachedTexture* nearest = nullptr;
    int nearestDistance = 0;
    for (auto& [key, cached] : m_textures) {
        if (key.kind != render::DrawKind::Sprite || key.name != path) continue;
        // For a wanted 100 x 50, a held 90 x 50 is at distance 10 and beats a 120 x 60 at 30.
        const int distance = std::abs(key.width - width) + std::abs(key.height - height);
        if (!nearest || distance < nearestDistance) nearest = &cached, nearestDistance = distance;
    }
    return nearest;
}

// The size is subtracted before the erase, which ends the entry's life.
void TextureCache::Forget(Map::iterator it) {
    SDL_DestroyTexture(it->second.texture);
    m_bytes -= it->second.bytes();
    m_textures.erase(it);
}

bool TextureCache::OverBudget() const { return m_textures.size() > kMaxCachedTextures || m_bytes > m_budget; }

void TextureCache::TrimToBudget() {
    if (!OverBudget()) return;
    // Erasing from an unordered_map leaves iterators to other entries valid, so they can be
    // collected first and forgotten one by one.
    std::vector<Map::iterator> idle;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second.lastUsedFrame != m_frame) idle.push_back(it);
    }
    std::sort(idle.begin(), idle.end(),
              [](auto a, auto b) { return a->second.lastWanted() < b->second.lastWanted(); });
    for (auto it : idle) {
        if (!OverBudget()) break;
        Forget(it);
    }
}

// With 60 frames to keep, at frame 100 a texture last wanted at 40 goes and one from 41 stays. The
// subtraction is unsigned, so frame numbers must not run backwards.
void TextureCache::EvictUnused(std::uint64_t keepUnusedFrames) {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // Taken first, since Forget invalidates it.
        const auto next = std::next(it);
        if (m_frame - it->second.lastWanted() >= keepUnusedFrames) Forget(it);
        it = next;
    }
    TrimToBudget();
}

void TextureCache::Clear() {
    for (auto& [key, cached] : m_textures) SDL_DestroyTexture(cached.texture);
    m_textures.clear();
    m_bytes = 0;
}

std::size_t TextureCache::shownBytes() const {
    std::size_t shown = 0;
    for (const auto& [key, cached] : m_textures)
        if (cached.lastUsedFrame == m_frame) shown += cached.bytes();
    return shown;
}

std::size_t TextureCache::wantedBytes() const {
    std::size_t wanted = 0;
    for (const auto& [key, cached] : m_textures)
        if (cached.lastUsedFrame == m_frame || cached.preparedFrame == m_frame) wanted += cached.bytes();
    return wanted;
}

}  // namespace engine::sdl
