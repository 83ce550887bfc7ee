#pragma once
// One text layout for drawing and for checks. A draw item's text is broken into lines (at '\n', and at
// spaces to fit the wrap width), each line aligned in the item's rectangle and the block of lines
// placed in it vertically, all from font metrics given by a TextMeasurer. The SDL drawer renders each
// line where this says, and the automation console's checks read the very same boxes, so "the word
// lies under the hidden target" is answered from what is drawn. Nothing here knows SDL: tests give it
// a measurer of their own.
//
// Coordinates are the draw item's: window pixels, y down, in its unturned rectangle. DrawnPoint turns
// a point of that rectangle the way the item is drawn.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine::text {

struct FontMetrics {
    int height = 0;    // one rendered line, top to bottom, in pixels
    int lineSkip = 0;  // from the top of one line to the top of the next
    int ascent = 0;    // from a line's top to its baseline
    int descent = 0;   // from the baseline down, negative
    bool operator==(const FontMetrics&) const = default;
};

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The font at `pixels`; nothing when it cannot be had (its texts are then not drawn).
    virtual std::optional<FontMetrics> Metrics(int pixels, render::FontFace face) = 0;
    // The width in pixels of one line of UTF-8 text at `pixels`, as it is rendered.
    virtual int Width(std::string_view utf8, int pixels, render::FontFace face) = 0;
};

// The largest font size a text is rendered at, and the smallest a shrink-to-fit text goes down to.
constexpr int kMaxFontPixels = 512;
constexpr int kSmallestFitPixels = 8;
// Wrap widths beyond this are capped (a runaway scale animation).
constexpr int kMaxWrapPixels = 4096;

// One line: a byte range of the text, without the spaces it was broken at, and its width.
struct LineRun {
    std::size_t begin = 0, end = 0;
    int width = 0;
    bool operator==(const LineRun&) const = default;
};

// A text broken into lines at one font size: the part of a layout that costs measuring.
struct BrokenText {
    int pixels = 0;
    render::FontFace face;
    FontMetrics metrics;
    std::vector<LineRun> lines;  // at least one

    int BlockHeight() const;  // from the first line's top to the last one's bottom
    int WidestLine() const;
    // The lines lie wholly inside width x height.
    bool FitsInside(float width, float height) const;
};

// Breaks `text` at '\n' and, for a wrapWidth above 0, at spaces so that every line fits that width. A
// word wider than the width stays whole on a line of its own and overflows. Nothing when the font
// cannot be had.
std::optional<BrokenText> BreakLines(std::string_view text, int pixels, render::FontFace face, int wrapWidth,
                                     TextMeasurer& measurer);

// A draw item's font size in whole pixels (0: nothing to draw) and its wrap width (0: no wrapping).
int FontPixelsOf(const render::DrawItem& item);
int WrapWidthOf(const render::DrawItem& item);

// How a draw item's text is set: at its font size, or, for a bestFit item, at the largest whole-pixel
// size not above it at which the lines lie wholly inside the rectangle, down to kSmallestFitPixels (a
// text that fits at no size is set at that). Nothing when there is nothing to draw.
std::optional<BrokenText> BreakItem(const render::DrawItem& item, TextMeasurer& measurer);

// Where line `index` of `text` lands in `item`'s rectangle: each line aligned in it on its own, the
// block of lines placed vertically, both rounded to whole pixels.
render::PixelRect LineBox(const BrokenText& text, std::size_t index, const render::DrawItem& item);

// A point of `item`'s unturned rectangle, where it is drawn: mirrored (flipX) and turned about the
// rectangle's centre as the drawer mirrors and turns the item.
Vec2 DrawnPoint(const render::DrawItem& item, Vec2 point);

// A draw item's text laid out: every line's box and the boxes of parts of it.
struct TextLayout {
    struct Line {
        std::size_t begin = 0, end = 0;  // bytes of `text`
        render::PixelRect box;
    };
    std::string text;
    int pixels = 0;  // the size it is set at (after shrinking to fit)
    render::FontFace face;
    FontMetrics metrics;
    std::vector<Line> lines;  // empty when nothing is drawn

    // The box around every line.
    render::PixelRect Bounds() const;
    // The box of bytes [begin, end) on the first line that holds any of them, widened over every later
    // line that holds some too; nothing when no drawn line holds any of them.
    std::optional<render::PixelRect> RangeBox(std::size_t begin, std::size_t end,
                                              TextMeasurer& measurer) const;
    // The box of the first occurrence of `word`; nothing when the text does not hold it.
    std::optional<render::PixelRect> WordBox(std::string_view word, TextMeasurer& measurer) const;
};

TextLayout LayOut(const render::DrawItem& item, TextMeasurer& measurer);

}  // namespace engine::text
