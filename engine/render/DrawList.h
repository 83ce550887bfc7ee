#pragma once
// The draw list of one frame: what the engine wants on screen, in window pixels. Backends draw it;
// nothing here knows SDL. Two equal lists draw the same picture, so a window may skip redrawing.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SpriteLibrary;
}

namespace engine::render {

// A sprite is one of our SVG files, rasterised by the backend at the size it is shown.
class Sprite {
  public:
    Sprite() = default;
    Sprite(std::string file, Vec2 size) : path(std::move(file)), m_nativeSize(size) {}

    std::string path;  // relative to the assets folder, e.g. "sprites/snail.svg"

    // The SVG's own size in its units (width, height); used for aspect and world size; zero when unknown.
    // A sprite of the SpriteLibrary reads it from its file when it is first asked, on the main thread:
    // a game that builds every level at start reads only the files of what it shows.
    Vec2 nativeSize() const;

  private:
    friend class engine::SpriteLibrary;
    mutable std::optional<Vec2> m_nativeSize = Vec2{};
    std::string m_file;  // where the size is read from while it is not known
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

enum class DrawKind { Solid, Sprite, Text };

// The two typefaces a text is set in: the body face, plain and highly legible, for what is read
// (questions, notes), and the display face, rounder and friendlier, for titles, buttons and answers.
enum class Typeface : std::uint8_t { Body, Display };

// One font: a typeface in its regular or bold weight.
struct FontFace {
    Typeface typeface = Typeface::Body;
    bool bold = false;

    static constexpr int kCount = 4;
    // 0 to kCount - 1: body regular, body bold, display regular, display bold.
    constexpr int Index() const { return (typeface == Typeface::Display ? 2 : 0) + (bold ? 1 : 0); }
    bool operator==(const FontFace&) const = default;
};

// Pixel rectangle in window coordinates, y down (the backend's convention): x, y is the top-left corner.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct DrawItem {
    DrawKind kind = DrawKind::Solid;
    PixelRect rect;             // the full, unrotated rectangle, before the fill is applied
    float rotationDegrees = 0;  // clockwise on screen, about the rectangle's centre
    Color color;                // tint for sprites and texts, the colour itself for solids; clamped to 0..1
    float fillX = 1;  // horizontal fill from the left, 0..1: only that part of the rectangle is drawn
    const Sprite* sprite = nullptr;  // DrawKind::Sprite
    bool flipX = false;
    // DrawKind::Text
    std::string text;      // UTF-8
    float fontPixels = 0;  // font size in window pixels
    bool bold = false;
    Typeface typeface = Typeface::Body;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    bool wrap = true;      // wrap lines at the rectangle's width
    bool bestFit = false;  // shrink the font, in whole pixels, until the text lies inside the rectangle
    // Optional clip rectangle (window pixels); nothing outside it is drawn.
    bool clipped = false;
    PixelRect clip;

    FontFace face() const { return {typeface, bold}; }
    bool operator==(const DrawItem&) const = default;
};

struct DrawList {
    int width = 0, height = 0;  // window size in pixels
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawItem> items;  // back to front
    bool operator==(const DrawList&) const = default;
};

}  // namespace engine::render
