// The text layout shared by the drawer and the console's checks, measured by a fake font whose
// numbers are easy to follow: every byte is half the font size wide.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace {

using engine::Vec2;
using engine::render::DrawItem;
using engine::render::DrawKind;
using engine::render::HAlign;
using engine::render::PixelRect;
using engine::render::VAlign;
namespace text = engine::text;

class FakeFont : public text::TextMeasurer {
  public:
    bool missing = false;
    std::optional<text::FontMetrics> Metrics(int pixels, engine::render::FontFace) override {
        if (missing) return std::nullopt;
        const int height = pixels + pixels / 5;
        return text::FontMetrics{
            .height = height, .lineSkip = height + 2, .ascent = pixels, .descent = -pixels / 5};
    }
    int Width(std::string_view utf8, int pixels, engine::render::FontFace) override {
        return static_cast<int>(utf8.size()) * pixels / 2;
    }
};

DrawItem TextItem(std::string content, PixelRect rect, float pixels) {
    DrawItem item;
    item.kind = DrawKind::Text;
    item.text = std::move(content);
    item.rect = rect;
    item.fontPixels = pixels;
    return item;
}

std::vector<std::string> LinesOf(const std::string& content, const text::BrokenText& broken) {
    std::vector<std::string> lines;
    for (const text::LineRun& line : broken.lines)
        lines.push_back(content.substr(line.begin, line.end - line.begin));
    return lines;
}

std::string Show(const PixelRect& r) {
    return "{" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + ", " +
           std::to_string(r.h) + "}";
}

TEST(TextLayout, BreaksLinesAtNewlinesAndAtSpacesToFitTheWrapWidth) {
    struct Case {
        const char* text;
        int wrapWidth;  // at 20 pixels every byte is 10 wide
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the snail wins", 100, {"the snail", "wins"}},
        {"the snail wins", 0, {"the snail wins"}},
        {"fits exactly", 120, {"fits exactly"}},
        {"fits exactly", 119, {"fits", "exactly"}},
        {"one  two", 40, {"one", "two"}},                      // the spaces it breaks at belong to no line
        {"a hippopotamus b", 50, {"a", "hippopotamus", "b"}},  // too long: whole, on its own line
        {"a\nb", 100, {"a", "b"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"  lead", 100, {"  lead"}},
        {"tail   \nnext", 100, {"tail", "next"}},
        {"", 100, {""}},
    };
    FakeFont font;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" at " << c.wrapWidth);
        const std::optional<text::BrokenText> broken = text::BreakLines(c.text, 20, {}, c.wrapWidth, font);
        ASSERT_TRUE(broken);
        EXPECT_EQ(LinesOf(c.text, *broken), c.lines);
        for (const text::LineRun& line : broken->lines)
            EXPECT_EQ(line.width, static_cast<int>(line.end - line.begin) * 10);
    }
}

// A catalogue once held a 10 MB question: breaking it overflowed the stack, and a 300 KB one took
// minutes, its cost growing with the square of its length. The bytes measured must grow with the text.
TEST(TextLayout, AHugeTextBreaksWithMeasuringInProportionToItsLength) {
    class CountingFont : public FakeFont {
      public:
        std::size_t bytesMeasured = 0;
        int Width(std::string_view utf8, int pixels, engine::render::FontFace face) override {
            bytesMeasured += utf8.size();
            return FakeFont::Width(utf8, pixels, face);
        }
    };
    struct Case {
        const char* name;
        std::string text;
    };
    std::string words;
    while (words.size() < 10'000'000) words += "the snail crawls ";
    std::string oneWord(10'000'000, 'x');
    std::string lines;
    while (lines.size() < 10'000'000) lines += "a line\n";
    const Case cases[] = {
        {"words", std::move(words)}, {"one word", std::move(oneWord)}, {"lines", std::move(lines)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CountingFont font;
        const std::optional<text::BrokenText> broken = text::BreakLines(c.text, 20, {}, 600, font);
        ASSERT_TRUE(broken);
        EXPECT_FALSE(broken->lines.empty());
        EXPECT_LE(font.bytesMeasured, 16 * c.text.size());
    }
}

TEST(TextLayout, EachLineIsAlignedInTheRectangleAndTheBlockPlacedInWholePixels) {
    // At 20 pixels a line is 24 tall and the next starts 26 below: the block of two is 50 tall.
    const PixelRect rect{10.3f, 20, 200, 100};
    struct Case {
        HAlign h;
        VAlign v;
        PixelRect first, second;  // "ab" is 20 wide, "abcd" 40
    };
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, {10, 20, 20, 24}, {10, 46, 40, 24}},
        {HAlign::Center, VAlign::Middle, {100, 45, 20, 24}, {90, 71, 40, 24}},
        {HAlign::Right, VAlign::Bottom, {190, 70, 20, 24}, {170, 96, 40, 24}},
    };
    FakeFont font;
    for (const Case& c : cases) {
        DrawItem item = TextItem("ab\nabcd", rect, 20);
        item.hAlign = c.h, item.vAlign = c.v;
        const text::TextLayout layout = text::LayOut(item, font);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_EQ(layout.lines[0].box, c.first) << Show(layout.lines[0].box);
        EXPECT_EQ(layout.lines[1].box, c.second) << Show(layout.lines[1].box);
    }
}

TEST(TextLayout, AWordsBoxIsWhereItStandsOnItsLine) {
    FakeFont font;
    // Centred in 400 x 100: "A big mouse," (120 wide) from x 140, "the smallest mouse" (180) from 110;
    // the block of two lines (50 tall) from y 25.
    const text::TextLayout layout =
        text::LayOut(TextItem("A big mouse,\nthe smallest mouse", {0, 0, 400, 100}, 20), font);
    struct Case {
        const char* word;
        std::optional<PixelRect> box;
    };
    const Case cases[] = {
        {"mouse", PixelRect{200, 25, 50, 24}},  // the first one
        {"smallest", PixelRect{150, 51, 80, 24}},
        {"mouse,\nthe", PixelRect{110, 25, 150, 50}},  // over two lines: the box around both parts
        {"cat", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const std::optional<PixelRect> box = layout.WordBox(c.word, font);
        ASSERT_EQ(box.has_value(), c.box.has_value());
        if (box) {
            EXPECT_EQ(*box, *c.box) << Show(*box);
        }
    }
    EXPECT_EQ(layout.Bounds(), (PixelRect{110, 25, 180, 50}));
}

TEST(TextLayout, PointsTurnAboutTheRectangleCentreAsTheItemIsDrawn) {
    DrawItem item = TextItem("x", {0, 0, 100, 50}, 20);
    struct Case {
        float degrees;
        Vec2 point, drawn;
    };
    struct Mirrored : Case {
        bool flipX;
    };
    const Mirrored cases[] = {
        {{0, {10, 5}, {10, 5}}, false},
        {{360, {10, 5}, {10, 5}}, false},
        {{180, {10, 5}, {90, 45}}, false},
        {{-180, {10, 5}, {90, 45}}, false},
        {{90, {100, 25}, {50, 75}}, false},  // clockwise on screen: the
                                             // right end goes below the centre
        {{0, {10, 5}, {90, 5}}, true},       // mirrored: the left end is drawn on the right
        {{180, {10, 5}, {10, 45}}, true},    // mirrored and turned half way: upside down, as a flip about x
    };
    for (const Mirrored& c : cases) {
        item.rotationDegrees = c.degrees;
        item.flipX = c.flipX;
        const Vec2 drawn = text::DrawnPoint(item, c.point);
        EXPECT_NEAR(drawn.x, c.drawn.x, 1e-3f) << c.degrees;
        EXPECT_NEAR(drawn.y, c.drawn.y, 1e-3f) << c.degrees;
    }
}

TEST(TextLayout, AMissingFontLaysOutNothing) {
    FakeFont font;
    font.missing = true;
    EXPECT_TRUE(text::LayOut(TextItem("Snail", {0, 0, 100, 50}, 20), font).lines.empty());
}

TEST(ShrinkToFit, TakesTheLargestWholePixelSizeAtWhichEveryLineLiesInside) {
    struct Case {
        const char* name;
        const char* text;
        PixelRect rect;
        float pixels;
        bool wrap = true;
    };
    const Case cases[] = {
        {"fits as it is", "Short", {0, 0, 300, 100}, 40},
        {"a long answer wraps and shrinks",
         "a long answer that wraps onto several lines",
         {0, 0, 200, 60},
         40},
        {"one long word shrinks to the width", "Supercalifragilistic", {0, 0, 100, 100}, 40},
        {"a huge size shrinks to the height", "1", {0, 0, 476, 112}, 110},
        {"an unwrapped line shrinks to the width", "one two three four", {0, 0, 150, 100}, 40, false},
        {"a fractional rectangle", "the snail wins", {0.4f, 0, 99.6f, 33.3f}, 36},
    };
    FakeFont font;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawItem item = TextItem(c.text, c.rect, c.pixels);
        item.wrap = c.wrap;
        item.bestFit = true;
        const std::optional<text::BrokenText> fitted = text::BreakItem(item, font);
        ASSERT_TRUE(fitted);
        EXPECT_TRUE(fitted->FitsInside(c.rect.w, c.rect.h)) << fitted->pixels;
        for (int larger = fitted->pixels + 1; larger <= static_cast<int>(c.pixels); ++larger) {
            const std::optional<text::BrokenText> tried =
                text::BreakLines(c.text, larger, {}, text::WrapWidthOf(item), font);
            EXPECT_FALSE(tried->FitsInside(c.rect.w, c.rect.h))
                << larger << " fits too, above " << fitted->pixels;
        }
        // The layout the checks read is set at the same size.
        EXPECT_EQ(text::LayOut(item, font).pixels, fitted->pixels);
        item.bestFit = false;
        EXPECT_EQ(text::BreakItem(item, font)->pixels, static_cast<int>(c.pixels)) << "only when asked";
    }
}

TEST(ShrinkToFit, ATextThatFitsAtNoSizeStopsAtTheFloor) {
    FakeFont font;
    DrawItem item = TextItem("far too much text for so small a box", {0, 0, 20, 10}, 40);
    item.bestFit = true;
    EXPECT_EQ(text::BreakItem(item, font)->pixels, text::kSmallestFitPixels);
    item.fontPixels = 6;  // already below the floor: left as it is
    EXPECT_EQ(text::BreakItem(item, font)->pixels, 6);
}

}  // namespace
