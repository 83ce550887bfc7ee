/*
 * Turns a draw item's text into line boxes in window pixels and answers where a byte range or a
 * word of it lands. LayOut drives the work: BreakItem settles the font size, BreakLines and
 * BreakParagraph cut the text at that size, and LineBox places each line. Lines are byte offsets
 * into the whole text, so a layout carries its own copy of the string they index. No widths are
 * cached between calls: RangeBox and WordBox measure again, and need a measurer that gives the
 * same widths the layout was made with.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::text {

using render::DrawItem;
using render::HAlign;
using render::PixelRect;
using render::VAlign;

namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Tabs and other blanks count as part of a word. Testing single bytes is enough for UTF-8, where
// no byte of a multi-byte character equals a space.
bool IsSpace(char c) { return c == ' '; }

// Whole pixels for a size, 0 for nothing, at most `max`.
int RoundedPixels(float size, int max) {
    // Written as a negated comparison so that NaN ends here too, along with zero and negative
    // sizes.
    if (!(size > 0)) return 0;
    // The cap comes before the conversion, so a huge or infinite size becomes `max` instead of
    // overflowing the integer. With a cap of 512, 12.5 gives 13 and 600 gives 512.
    return static_cast<int>(std::lround(std::min(size, static_cast<float>(max))));
}

// Appends the lines of text[begin, end), a paragraph without '\n'.
void BreakParagraph(std::string_view text, std::size_t begin, std::size_t end, int pixels,
                    render::FontFace face, int wrapWidth, TextMeasurer& measurer,
                    std::vector<LineRun>& lines) {
    const auto measure = [&](std::size_t from, std::size_t to) {
        return from < to ? measurer.Width(text.substr(from, to - from), pixels, face) : 0;
    };
    if (wrapWidth <= 0) {
        // Without wrapping only trailing spaces are dropped. A paragraph of nothing but spaces
        // shrinks to an empty line at `begin`.
        std::size_t last = end;
        while (last > begin && IsSpace(text[last - 1])) --last;
        lines.push_back({begin, last, measure(begin, last)});
        return;
    }
    // Greedy: each line takes words while they fit. Leading spaces of a paragraph are kept as written.
    std::size_t lineBegin = begin, lineEnd = begin;
    // A line's first word is accepted unmeasured, so its width is asked for only if the line ends
    // with that word alone.
    int lineWidth = -1;  // -1: not measured yet
    bool hasWord = false;
    // At 10 pixels a byte and a wrap width of 50, "aa bb cc" takes "aa", then "aa bb" at exactly
    // 50; "aa bb cc" would be 80, so [0, 5) is pushed and a new line starts at byte 6, ending as
    // [6, 8) with width 20.
    for (std::size_t at = begin;;) {
        while (at < end && IsSpace(text[at])) ++at;
        // Trailing spaces run out here before lineEnd moves, so they count in no line's width.
        if (at == end) break;
        std::size_t wordEnd = at;
        while (wordEnd < end && !IsSpace(text[wordEnd])) ++wordEnd;
        if (!hasWord) {
            lineEnd = wordEnd;  // the first word of a line stays on it, however wide
            lineWidth = -1;
            hasWord = true;
        } else if (const int width = measure(lineBegin, wordEnd); width <= wrapWidth) {
            // The run from the line's start is measured as a whole, inner spaces included, since a
            // rendered run need not be as wide as the sum of its words. The width is kept for when
            // the line is pushed.
            lineEnd = wordEnd;
            lineWidth = width;
        } else {
            lines.push_back({lineBegin, lineEnd, lineWidth >= 0 ? lineWidth : measure(lineBegin, lineEnd)});
            // The new line starts at the word itself, so the spaces at the break belong to neither
            // line. hasWord stays true because the line already holds this word.
            lineBegin = at;
            lineEnd = wordEnd;
            lineWidth = -1;
        }
        at = wordEnd;
    }
    if (!hasWord) lineEnd = lineBegin;  // a blank paragraph is an empty line
    // The last line is still open when the words run out. Pushing it unconditionally gives each
    // paragraph at least one line.
    lines.push_back({lineBegin, lineEnd, lineWidth >= 0 ? lineWidth : measure(lineBegin, lineEnd)});
}

// The largest size that can possibly fit, from how far the text at its own size misses: widths and
// line heights grow in proportion to the size, and lines can at best fill the rectangle.
int LargestPossibleFit(const BrokenText& text, float width, float height) {
    float scale = 1;
    const int widest = text.WidestLine();
    if (static_cast<float>(widest) > width) scale = std::min(scale, width / static_cast<float>(widest));
    // However the text is broken, at least one line has to fit the height.
    if (static_cast<float>(text.metrics.height) > height)
        scale = std::min(scale, height / static_cast<float>(text.metrics.height));
    double inked = 0;
    for (const LineRun& line : text.lines) inked += line.width;
    // The smaller of the two heights keeps the estimate generous: an estimate too high costs extra
    // tries, one too low would skip a size that fits.
    const int lineHeight = std::min(text.metrics.height, text.metrics.lineSkip);
    if (inked > 0 && lineHeight > 0) {
        // Line widths and line height both shrink with the size, so the area shrinks with its
        // square; hence the root below.
        const double room = static_cast<double>(width) * static_cast<double>(height) / (inked * lineHeight);
        if (room < 1) scale = std::min(scale, static_cast<float>(std::sqrt(room)));
    }
    // Two pixels of slack for the rounding of glyph metrics at smaller sizes.
    return static_cast<int>(std::floor(static_cast<float>(text.pixels) * std::max(scale, 0.0f))) + 2;
}

}  // namespace

int BrokenText::BlockHeight() const {
    if (lines.empty()) return 0;
    // The last line counts with its full height rather than its skip: three lines of height 36 and
    // skip 30 make 2 * 30 + 36 = 96.
    return static_cast<int>(lines.size() - 1) * metrics.lineSkip + metrics.height;
}

int BrokenText::WidestLine() const {
    int widest = 0;
    for (const LineRun& line : lines) widest = std::max(widest, line.width);
    return widest;
}

bool BrokenText::FitsInside(float width, float height) const {
    return static_cast<float>(WidestLine()) <= width && static_cast<float>(BlockHeight()) <= height;
}

std::optional<BrokenText> BreakLines(std::string_view text, int pixels, render::FontFace face, int wrapWidth,
                                     TextMeasurer& measurer) {
    // The metrics come first, so no width is asked of a font that cannot be had.
    const std::optional<FontMetrics> metrics = measurer.Metrics(pixels, face);
    if (!metrics) return std::nullopt;
    BrokenText broken{.pixels = pixels, .face = face, .metrics = *metrics, .lines = {}};
    for (std::size_t begin = 0;;) {
        const std::size_t newline = text.find('\n', begin);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        // The paragraph goes in as offsets, not as a substring, so the runs index the whole text.
        // "a\n" yields two lines, the second empty, and an empty text yields one empty line.
        BreakParagraph(text, begin, end, pixels, face, wrapWidth, measurer, broken.lines);
        if (newline == std::string_view::npos) break;
        begin = newline + 1;
    }
    return broken;
}

int FontPixelsOf(const DrawItem& item) { return RoundedPixels(item.fontPixels, kMaxFontPixels); }

// A wrapped item less than half a pixel wide rounds to 0 and is set without wrapping.
int WrapWidthOf(const DrawItem& item) { return item.wrap ? RoundedPixels(item.rect.w, kMaxWrapPixels) : 0; }

std::optional<BrokenText> BreakItem(const DrawItem& item, TextMeasurer& measurer) {
    const int pixels = FontPixelsOf(item);
    if (item.text.empty() || pixels < 1) return std::nullopt;
    const int wrapWidth = WrapWidthOf(item);
    std::optional<BrokenText> broken = BreakLines(item.text, pixels, item.face(), wrapWidth, measurer);
    if (!item.bestFit || !broken || broken->FitsInside(item.rect.w, item.rect.h)) return broken;
    // A text already below the smallest fitting size keeps its own: 6 pixels stays 6 and is not
    // raised to 8.
    const int smallest = std::min(pixels, kSmallestFitPixels);
    // The full size has just failed, so the search starts at least one pixel below it, even where
    // the estimate's slack reaches higher.
    const int start = std::min(pixels - 1, LargestPossibleFit(*broken, item.rect.w, item.rect.h));
    // Each size is broken afresh because the wrapping changes with it. Going down one pixel at a
    // time makes the first fit the largest, even if rounding lets some smaller size fail.
    for (int size = start; size > smallest; --size) {
        broken = BreakLines(item.text, size, item.face(), wrapWidth, measurer);
        if (!broken || broken->FitsInside(item.rect.w, item.rect.h)) return broken;
    }
    // No fit is checked here: this size is the floor, and the text may overflow at it.
    return BreakLines(item.text, smallest, item.face(), wrapWidth, measurer);
}

PixelRect LineBox(const BrokenText& text, std::size_t index, const DrawItem& item) {
    // Column and row count halves of the spare room put before the text: none, half or the whole.
    // A 31 pixel line centred in a rectangle at x 10, 100 wide, lands at 10 + 69 / 2 = 44.5,
    // rounded to 45. A line too wide has negative spare room and overhangs both sides when
    // centred.
    const int column = item.hAlign == HAlign::Left ? 0 : item.hAlign == HAlign::Center ? 1 : 2;
    const int row = item.vAlign == VAlign::Top ? 0 : item.vAlign == VAlign::Middle ? 1 : 2;
    const LineRun& line = text.lines[index];
    const auto width = static_cast<float>(line.width), block = static_cast<float>(text.BlockHeight());
    // Whole-pixel placement keeps the glyphs as crisp as they were rendered.
    const float x = std::round(item.rect.x + (item.rect.w - width) * static_cast<float>(column) / 2);
    // The block's top is rounded once and whole line skips are added to it, so the spacing between
    // lines stays even.
    const float top = std::round(item.rect.y + (item.rect.h - block) * static_cast<float>(row) / 2);
    return {x, top + static_cast<float>(index) * static_cast<float>(text.metrics.lineSkip), width,
            static_cast<float>(text.metrics.height)};
}

Vec2 DrawnPoint(const DrawItem& item, Vec2 point) {
    // A rotation that is not finite counts as no turn, and whole turns reduce to 0 and take the
    // early return.
    const float degrees = std::isfinite(item.rotationDegrees) ? std::fmod(item.rotationDegrees, 360.0f) : 0;
    const Vec2 centre{item.rect.x + item.rect.w / 2, item.rect.y + item.rect.h / 2};
    if (item.flipX) point.x = 2 * centre.x - point.x;  // mirrored first, then turned
    if (degrees == 0) return point;
    const float c = std::cos(degrees * kDegreesToRadians), s = std::sin(degrees * kDegreesToRadians);
    // At 90 degrees an offset of (10, 0) becomes (0, 10): a point right of the centre ends up
    // below it.
    const Vec2 d = point - centre;
    // Clockwise on a y-down screen.
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

PixelRect TextLayout::Bounds() const {
    if (lines.empty()) return {};
    // Starting from the first line, not from zero, keeps the window's origin out of the box.
    float left = lines.front().box.x, top = lines.front().box.y;
    float right = left + lines.front().box.w, bottom = top + lines.front().box.h;
    for (const Line& line : lines) {
        left = std::min(left, line.box.x), top = std::min(top, line.box.y);
        right = std::max(right, line.box.x + line.box.w), bottom = std::max(bottom, line.box.y + line.box.h);
    }
    return {left, top, right - left, bottom - top};
}

std::optional<PixelRect> TextLayout::RangeBox(std::size_t begin, std::size_t end,
                                              TextMeasurer& measurer) const {
    std::optional<PixelRect> box;
    const std::string_view all = text;
    for (const Line& line : lines) {
        // The range is cut to what this line holds. Spaces dropped at a break lie in no line, so a
        // range of just those finds nothing.
        const std::size_t from = std::max(begin, line.begin), to = std::min(end, line.end);
        if (from >= to) continue;
        // The cut pieces are measured as UTF-8, so `begin` and `end` have to fall between
        // characters.
        const float before = static_cast<float>(
            from > line.begin ? measurer.Width(all.substr(line.begin, from - line.begin), pixels, face) : 0);
        const float width = static_cast<float>(measurer.Width(all.substr(from, to - from), pixels, face));
        const PixelRect part{line.box.x + before, line.box.y, width, line.box.h};
        if (!box) {
            box = part;
            continue;
        }
        const float left = std::min(box->x, part.x), top = std::min(box->y, part.y);
        const float right = std::max(box->x + box->w, part.x + part.w);
        const float bottom = std::max(box->y + box->h, part.y + part.h);
        // The union may cover text outside the range: in "aa bb cc" broken after "bb" and aligned
        // left, bytes [3, 8) give a box from the left edge of "cc" to the right edge of "bb", with
        // "aa" inside it.
        box = PixelRect{left, top, right - left, bottom - top};
    }
    return box;
}

std::optional<PixelRect> TextLayout::WordBox(std::string_view word, TextMeasurer& measurer) const {
    if (word.empty()) return std::nullopt;
    // This matches bytes, not whole words: "cat" is found inside "concatenate".
    const std::size_t at = std::string_view(text).find(word);
    if (at == std::string_view::npos) return std::nullopt;
    return RangeBox(at, at + word.size(), measurer);
}

TextLayout LayOut(const DrawItem& item, TextMeasurer& measurer) {
    TextLayout layout;
    layout.text = item.text;
    const std::optional<BrokenText> broken = BreakItem(item, measurer);
    // Nothing to draw leaves the text in place, with no lines and a size of 0.
    if (!broken) return layout;
    layout.pixels = broken->pixels;
    layout.face = broken->face;
    layout.metrics = broken->metrics;
    for (std::size_t i = 0; i < broken->lines.size(); ++i)
        layout.lines.push_back({broken->lines[i].begin, broken->lines[i].end, LineBox(*broken, i, item)});
    return layout;
}

}  // namespace engine::text
