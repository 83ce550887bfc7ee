// Drawing a frame's draw list with SDL, checked pixel by pixel on an off-screen picture.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/HeadlessSurface.h"
#include "engine/backend/sdl/RasterCache.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SdlDrawerRasters.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlSpritesAhead.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Log.h"
#include "engine/platform/DiskSpace.h"
#include "engine/platform/Preferences.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace {

using engine::Color;
using engine::render::DrawItem;
using engine::render::DrawKind;
using engine::render::DrawList;
using engine::render::HAlign;
using engine::render::PixelRect;
using engine::render::Sprite;
using engine::render::VAlign;
using engine::sdl::HeadlessSurface;
namespace fs = std::filesystem;

// Test environments run SetUp before the first test, so both variables are in place before a test
// here has SDL open a window. The last argument 1 replaces values already set in the shell, so a
// developer's own driver choice does not leak into the run.
class DummyDrivers : public ::testing::Environment {
  public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};
// Registration happens while globals are initialised, ahead of the test run. GoogleTest takes
// ownership of the environment, so it must not be deleted here; the variable exists to give the
// call a place to run.
[[maybe_unused]] const auto* const kDummyDrivers = ::testing::AddGlobalTestEnvironment(new DummyDrivers);

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// Colours as whole bytes, so tests can compare them exactly or with a small tolerance. Alpha
// starts at 255, so a default value is opaque black rather than see-through.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
};

// GoogleTest finds this through the argument's namespace and prints the channels when a comparison
// fails, instead of the struct's raw memory.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Rounds to the nearest byte, with halves going away from zero: 0.5 gives 127.5 and so 128, which
// is the value the probes for half-bright colours expect. Cutting off would give 127.
Rgba Bytes(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Each channel is compared on its own and the tolerance is inclusive: with 2, an expected 128
// accepts 126 to 130. Alpha counts as well, so a picture with the right colour but the wrong
// coverage still fails.
bool Near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// The list clears to opaque black, which is what kClearPixel stands for: a pixel that reads so was
// not painted. The default size matches the 64 x 48 surfaces; tests on another size pass it here
// too. Items are moved in, but a sprite item still only points to its sprite.
DrawList ListOf(std::vector<DrawItem> items, int width = 64, int height = 48) {
    return DrawList{.width = width, .height = height, .clearColor = kBlack, .items = std::move(items)};
}

// A throw-away assets folder with a few sprites of our own.
class RenderTest : public ::testing::Test {
  protected:
    // Runs once for all tests of the fixture, so they share one folder. A test that adds files to
    // it uses names of its own, because the files stay for the tests that follow.
    static void SetUpTestSuite() {
        // The process id keeps test processes running side by side from writing to, or removing,
        // each other's folder.
        assetsDir = fs::temp_directory_path() / ("snailbrain_render_test_" + std::to_string(getpid()));
        fs::create_directories(assetsDir / "sprites");
        Write("sprites/white.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                                   R"(<rect width="10" height="10" fill="#ffffff"/></svg>)");
        Write(
            "sprites/halves.svg",  // red left half, green right half
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
            R"(<rect width="10" height="10" fill="#ff0000"/><rect x="10" width="10" height="10" fill="#00ff00"/></svg>)");
        Write("sprites/holed.svg",  // red left half, a hole on the right
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
              R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
        // This file exists but cannot be decoded, which takes a different failure path from a file
        // that is not there at all.
        Write("sprites/broken.svg", "this is no picture");
    }
    static void TearDownTestSuite() { fs::remove_all(assetsDir); }

    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // when this returns. The parent folder has to exist already; a failed write is not reported.
    static void Write(const std::string& relative, const std::string& text) {
        std::ofstream(assetsDir / relative) << text;
    }

    static inline fs::path assetsDir;
    // Draw items keep the address of their sprite, so these live as long as the program rather
    // than as long as one test. The sizes repeat the width and height written in the SVG files.
    static inline const Sprite white{"sprites/white.svg", {10, 10}};
    static inline const Sprite halves{"sprites/halves.svg", {20, 10}};
    static inline const Sprite holed{"sprites/holed.svg", {20, 10}};
};

// Sets the three fields shared by the item kinds used here and leaves the others at their
// defaults, so a test spells out just what it is about.
DrawItem Item(DrawKind kind, PixelRect rect, Color color) {
    DrawItem item;
    item.kind = kind;
    item.rect = rect;
    item.color = color;
    return item;
}

DrawItem SolidItem(PixelRect rect, Color color) { return Item(DrawKind::Solid, rect, color); }

// Stores the sprite's address, not a copy: the sprite must outlive the list the item ends up in,
// and a temporary must not be passed. The default white tint leaves the picture's own colours
// unchanged.
DrawItem SpriteItem(const Sprite& sprite, PixelRect rect, Color tint = Color::White()) {
    DrawItem item = Item(DrawKind::Sprite, rect, tint);
    item.sprite = &sprite;
    return item;
}

DrawItem TextItem(std::string text, PixelRect rect, float pixels, Color color) {
    DrawItem item = Item(DrawKind::Text, rect, color);
    item.text = std::move(text);
    item.fontPixels = pixels;
    return item;
}

// Works on a copy of the item, so the one passed in stays as it was. That lets a test draw the
// same base item first plain and then with one field changed.
DrawItem With(DrawItem item, const std::function<void(DrawItem&)>& change) {
    change(item);
    return item;
}

// One pixel to look at and the colour it must have, in surface coordinates counted from the top
// left.
struct Probe {
    int x, y;
    Rgba expected;
};

// One item, drawn alone on a fresh surface, with the pixels that prove where it landed. The name
// goes into the failure trace.
struct PixelCase {
    const char* name;
    DrawItem item;
    std::vector<Probe> probes;
};

constexpr Rgba kRedPixel{255, 0, 0, 255}, kGreenPixel{0, 255, 0, 255}, kWhitePixel{255, 255, 255, 255},
    kClearPixel{0, 0, 0, 255};

// The turned bars show the pivot. Half filled, the bar's drawn part is x 12 to 32, which a
// clockwise quarter turn about (32, 24) carries to y 4 to 24: row 20 is lit and row 28 is not.
// Quarter filled it is x 12 to 22, so y 4 to 14. Turning about the centre of the drawn part
// instead would put the ink elsewhere.
TEST_F(RenderTest, ItemsLandOnTheExpectedPixels) {
    // A wide 40 x 10 bar centred on (32, 24): turned a quarter clockwise it stands from y 4 to 44, and
    // its left part ends up above the centre.
    const PixelRect bar{12, 19, 40, 10};
    // Rectangles hold their left and top edge but not their right and bottom: {8, 6, 20, 10}
    // covers columns 8 to 27 and rows 6 to 15, hence the probes one pixel to either side. Half of
    // 20 is 10 columns, 8 to 17. For the 45 degree turn, the centre of pixel (25, 17) lies 6.5
    // from the pivot on both axes; the turned square reaches where those add up to about 11.3, and
    // 13 is outside.
    const std::vector<PixelCase> cases = {
        {"opaque solid fills exactly its rectangle",
         SolidItem({8, 6, 20, 10}, kRed),
         {{8, 6, kRedPixel},
          {27, 15, kRedPixel},
          {7, 6, kClearPixel},
          {28, 6, kClearPixel},
          {8, 5, kClearPixel},
          {8, 16, kClearPixel}}},
        {"translucent solid blends over the clear colour",
         SolidItem({8, 6, 20, 10}, {1, 1, 1, 0.5f}),
         {{12, 10, {128, 128, 128, 255}}}},
        {"colour outside 0..1 is clamped",
         SolidItem({8, 6, 20, 10}, {2, -1, 0.5f, 3}),
         {{12, 10, {255, 0, 128, 255}}}},
        {"half fill draws the left half of a solid",
         With(SolidItem({8, 6, 20, 10}, kRed), [](DrawItem& i) { i.fillX = 0.5f; }),
         {{8, 10, kRedPixel}, {17, 10, kRedPixel}, {18, 10, kClearPixel}, {27, 10, kClearPixel}}},
        {"zero fill draws nothing",
         With(SolidItem({8, 6, 20, 10}, kRed), [](DrawItem& i) { i.fillX = 0; }),
         {{8, 10, kClearPixel}, {12, 10, kClearPixel}}},
        {"a wide solid turned 90 degrees stands upright",
         With(SolidItem(bar, kRed), [](DrawItem& i) { i.rotationDegrees = 90; }),
         {{32, 7, kRedPixel}, {32, 41, kRedPixel}, {14, 24, kClearPixel}, {50, 24, kClearPixel}}},
        {"a half-filled turned solid turns about its whole rectangle's centre",
         With(SolidItem(bar, kRed), [](DrawItem& i) { i.rotationDegrees = 90, i.fillX = 0.5f; }),
         {{32, 7, kRedPixel}, {32, 20, kRedPixel}, {32, 28, kClearPixel}, {32, 41, kClearPixel}}},
        {"a quarter-filled turned solid too, its pivot outside the drawn part",
         With(SolidItem(bar, kRed), [](DrawItem& i) { i.rotationDegrees = 90, i.fillX = 0.25f; }),
         {{32, 7, kRedPixel}, {32, 12, kRedPixel}, {32, 18, kClearPixel}, {32, 30, kClearPixel}}},
        {"a clip keeps only what is inside it",
         With(SolidItem({8, 6, 40, 20}, kRed),
              [](DrawItem& i) {
                  // The clip spans columns 20 to 29 of a solid that spans 8 to 47, so both cut
                  // edges fall inside the solid and are probed from both sides.
                  i.clipped = true, i.clip = {20, 0, 10, 48};
              }),
         {{10, 10, kClearPixel}, {20, 10, kRedPixel}, {29, 10, kRedPixel}, {30, 10, kClearPixel}}},
        {"a white sprite takes its tint",
         SpriteItem(white, {8, 8, 16, 16}, {0.5f, 1, 0.25f, 1}),
         {{16, 16, {128, 255, 64, 255}}, {7, 16, kClearPixel}, {24, 16, kClearPixel}}},
        {"half fill draws the left half of a sprite",
         With(SpriteItem(white, {8, 8, 16, 16}), [](DrawItem& i) { i.fillX = 0.5f; }),
         {{9, 16, kWhitePixel}, {15, 16, kWhitePixel}, {17, 16, kClearPixel}, {22, 16, kClearPixel}}},
        {"a sprite is drawn the right way round",
         SpriteItem(halves, {8, 8, 20, 10}),
         {{10, 12, kRedPixel}, {25, 12, kGreenPixel}}},
        {"flipX mirrors a sprite",
         With(SpriteItem(halves, {8, 8, 20, 10}), [](DrawItem& i) { i.flipX = true; }),
         {{10, 12, kGreenPixel}, {25, 12, kRedPixel}}},
        {"a mirrored half-filled sprite shows its mirrored right half on the left",
         With(SpriteItem(halves, {8, 8, 20, 10}), [](DrawItem& i) { i.flipX = true, i.fillX = 0.5f; }),
         {{10, 12, kGreenPixel}, {16, 12, kGreenPixel}, {20, 12, kClearPixel}, {25, 12, kClearPixel}}},
        {"a half-filled turned sprite stays in place",
         With(SpriteItem(white, bar), [](DrawItem& i) { i.rotationDegrees = 90, i.fillX = 0.5f; }),
         {{32, 7, kWhitePixel}, {32, 20, kWhitePixel}, {32, 28, kClearPixel}, {14, 24, kClearPixel}}},
        {"a giant sprite is cut down to what shows",  // 2000 wide, its halves meeting at x = 32
         SpriteItem(halves, {-968, 0, 2000, 48}),
         {{20, 20, kRedPixel}, {44, 20, kGreenPixel}}},
        {"a giant mirrored sprite too",
         With(SpriteItem(halves, {-968, 0, 2000, 48}), [](DrawItem& i) { i.flipX = true; }),
         {{20, 20, kGreenPixel}, {44, 20, kRedPixel}}},
        {"a giant sprite inside a clip",
         With(SpriteItem(halves, {-968, 0, 2000, 48}),
              [](DrawItem& i) {
                  // The clip covers x 16 to 47 and y 10 to 29. The sprite's halves meet at -968 +
                  // 1000 = 32, so both colours must still show inside it, while the pixel above it
                  // and the one to its right stay black.
                  i.clipped = true, i.clip = {16, 10, 32, 20};
              }),
         {{20, 20, kRedPixel}, {44, 20, kGreenPixel}, {20, 5, kClearPixel}, {50, 20, kClearPixel}}},
        {"a turned sprite keeps its tint",
         With(SpriteItem(white, {24, 16, 16, 16}, kGreen), [](DrawItem& i) { i.rotationDegrees = 45; }),
         {{32, 24, kGreenPixel}, {25, 17, kClearPixel}}},
    };
    // A new surface for each case means no texture, error or pixel carries over from the case
    // before.
    for (const PixelCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessSurface surface(64, 48, assetsDir);
        surface.Draw(ListOf({c.item}));
        for (const Probe& probe : c.probes) {
            const Rgba seen = Bytes(surface.ReadPixel(probe.x, probe.y));
            // Two steps of slack allow for rounding in blending and tinting, yet are far too few
            // to confuse the colours used in the table.
            EXPECT_TRUE(Near(seen, probe.expected, 2)) << "at (" << probe.x << ", " << probe.y << ") saw "
                                                       << seen << ", expected " << probe.expected;
        }
        // The message is evaluated only when the check fails, that is when there is at least one
        // error, so front() is not called on an empty list.
        EXPECT_TRUE(surface.errors().empty()) << surface.errors().front();
    }
}

// Three unusable items drawn in two frames make six failed attempts but must give two reports: one
// for each file, whatever the size asked for and however often the frame is repeated.
TEST_F(RenderTest, UnloadableSpritesAreReportedOnceAndDrawNothing) {
    const Sprite missing{"sprites/missing.svg", {10, 10}};
    const Sprite broken{"sprites/broken.svg", {10, 10}};
    // The broken sprite lies beside the first missing one and the red solid comes last, so the
    // probes can tell that each failure left its own area black and did not end the frame.
    HeadlessSurface surface(64, 48, assetsDir);
    const DrawList list = ListOf({SpriteItem(missing, {0, 0, 16, 16}), SpriteItem(broken, {16, 0, 16, 16}),
                                  SpriteItem(missing, {0, 20, 24, 24}),  // same file, another size
                                  SolidItem({40, 0, 8, 8}, kRed)});

    ::testing::internal::CaptureStderr();
    // The second draw checks that a failure is remembered between frames; without that, a running
    // game would log the same line for each frame.
    surface.Draw(list);
    surface.Draw(list);
    const std::string logged = ::testing::internal::GetCapturedStderr();

    ASSERT_EQ(surface.errors().size(), 2u);
    // A position of 0 means the message starts with this text. The second message is matched only
    // up to its bracket, because what follows is the reason the picture could not be decoded.
    EXPECT_EQ(surface.errors()[0].find("cannot load sprite 'sprites/missing.svg' (no such file"), 0u)
        << surface.errors()[0];
    EXPECT_NE(surface.errors()[1].find("cannot load sprite 'sprites/broken.svg' ("), std::string::npos)
        << surface.errors()[1];
    const std::string name = engine::ApplicationName() + ": ";
    // Compares the whole captured output, so an extra or repeated line fails the test as surely as
    // an absent one. Each line is the application's name, a colon and the same text that errors()
    // holds.
    EXPECT_EQ(logged, name + surface.errors()[0] + "\n" + name + surface.errors()[1] + "\n");
    EXPECT_EQ(Bytes(surface.ReadPixel(8, 8)), kClearPixel);
    EXPECT_EQ(Bytes(surface.ReadPixel(24, 8)), kClearPixel);
    EXPECT_EQ(Bytes(surface.ReadPixel(44, 4)), kRedPixel);  // the rest of the frame is drawn
}

// Values that could spoil coordinate arithmetic or ask for enormous pictures: not-a-number, 1e30,
// a giant turned solid, a giant font. They must cost no more than their own item. The blue sprite
// and the red solid come after them, so their pixels prove that the frame was drawn to its end.
TEST_F(RenderTest, MisusedItemsAreSkippedAndTheRestDrawn) {
    const float nan = std::nanf("");
    HeadlessSurface surface(64, 48, assetsDir);
    const DrawList list = ListOf({
        SolidItem({nan, 0, 10, 10}, kGreen),
        SolidItem({0, 0, 1e30f, 1e30f}, kGreen),
        With(SolidItem({0, 0, 64, 48}, kGreen), [&](DrawItem& i) { i.rotationDegrees = nan, i.fillX = nan; }),
        Item(DrawKind::Sprite, {0, 0, 16, 16}, kGreen),  // no sprite
        With(SolidItem({0, 0, 1e5f, 1e5f}, kGreen), [](DrawItem& i) { i.rotationDegrees = 30; }),
        TextItem("Huge", {0, 0, 64, 48}, 1e9f, kGreen),
        With(SolidItem({0, 0, 64, 48}, kGreen),
             [](DrawItem& i) {
                 // A clip of no width leaves nothing to show, even though the solid covers the
                 // whole target. That is ordinary input and not counted among the errors.
                 i.clipped = true, i.clip = {10, 10, 0, 5};
             }),
        SpriteItem(white, {0, 0, 1e5f, 1e5f}, kBlue),  // far bigger than any texture
        SolidItem({40, 0, 8, 8}, kRed),
    });
    ::testing::internal::CaptureStderr();
    surface.Draw(list);
    // Drawing the same list again must not add reports: the count below covers both frames.
    surface.Draw(list);
    ::testing::internal::GetCapturedStderr();
    // The two unusable rectangles, one not-a-number and one 1e30 wide, share a single report. The
    // item with an unusable turn and fill, the huge text and the empty clip add none.
    EXPECT_EQ(surface.errors().size(), 3u)
        << "the unusable rectangles, the item without a sprite, the giant turn";
    // The sprite is white and tinted blue, so a blue pixel here means it was drawn, although at
    // 100,000 pixels a side it cannot be made as one texture.
    EXPECT_EQ(Bytes(surface.ReadPixel(20, 30)), (Rgba{0, 0, 255, 255})) << "the giant sprite";
    EXPECT_EQ(Bytes(surface.ReadPixel(44, 4)), kRedPixel);
}

// Only the regular face is pointed at a file that does not exist; the bold one keeps its shipped
// file. Two regular texts of different sizes over two frames must give one report, so the failure
// is remembered by font file and not by size.
TEST_F(RenderTest, AMissingFontIsReportedOnceAndItsTextsSkipped) {
    engine::sdl::FontFiles fonts = engine::sdl::FontFiles::Shipped();
    fonts.regular = assetsDir / "fonts/none.ttf";
    HeadlessSurface surface(64, 48, assetsDir, fonts);
    const DrawList list =
        ListOf({TextItem("Hi", {0, 0, 64, 24}, 16, kGreen), TextItem("Hey", {0, 0, 64, 24}, 20, kGreen),
                With(TextItem("Yo", {0, 24, 64, 24}, 16, kGreen), [](DrawItem& i) { i.bold = true; })});
    ::testing::internal::CaptureStderr();
    surface.Draw(list);
    surface.Draw(list);
    ::testing::internal::GetCapturedStderr();

    ASSERT_EQ(surface.errors().size(), 1u);
    EXPECT_NE(surface.errors()[0].find("cannot load font '" + (assetsDir / "fonts/none.ttf").string() + "'"),
              std::string::npos)
        << surface.errors()[0];
    // The regular texts lie in rows 0 to 23 and the bold one in rows 24 to 47, so counting green
    // by half of the picture tells which of them were drawn. The comparison adds 1 or 0 to the
    // counter the row selects.
    int greenInTop = 0, greenInBottom = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x)
            (y < 24 ? greenInTop : greenInBottom) += Bytes(surface.ReadPixel(x, y)).g > 100;
    }
    EXPECT_EQ(greenInTop, 0);
    EXPECT_GT(greenInBottom, 0) << "the bold font is still there";
}

// The limits start inside out, the minimum huge and the maximum at -1, so the first lit pixel sets
// all four. With nothing lit they stay that way and mean nothing, so check the count as well. The
// box takes in lit pixels on both sides of the rectangle; `count` holds just those inside.
struct LitBox {
    int count = 0, outside = 0, minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    Rgba brightest;
};

// The pixels a green text lit: where they are, and how many fell outside `rect`.
LitBox FindLit(const HeadlessSurface& surface, PixelRect rect) {
    LitBox box;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const Rgba pixel = Bytes(surface.ReadPixel(x, y));
            // Taken before the threshold, so the brightest pixel is known even if none is bright
            // enough to count as lit.
            if (pixel.g > box.brightest.g) box.brightest = pixel;
            // Drops the faint edge pixels that smoothing leaves around glyphs, which would
            // otherwise make the box larger than the visible ink.
            if (pixel.g < 60) continue;
            // Same convention as the solids: the left and top edges belong to the rectangle, the
            // right and bottom ones do not.
            const bool inside = x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
            ++(inside ? box.count : box.outside);
            box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
        }
    }
    return box;
}

// The rectangle ends at x 136 and y 68 on a 160 x 80 surface, so there is a margin on all four
// sides in which stray ink would be seen and counted as outside.
TEST_F(RenderTest, TextsDrawInTheirColourInsideTheirRectangleWhereTheyAreAligned) {
    const PixelRect rect{16, 8, 120, 60};
    struct Case {
        HAlign h;
        VAlign v;
        int column, row;  // which third of the rectangle the text's middle falls in
    };
    // Corners and the centre, then a mixed pair. The last case has different answers for the two
    // axes, so swapping horizontal and vertical alignment cannot pass.
    const Case cases[] = {{HAlign::Left, VAlign::Top, 0, 0},
                          {HAlign::Center, VAlign::Middle, 1, 1},
                          {HAlign::Right, VAlign::Bottom, 2, 2},
                          {HAlign::Left, VAlign::Bottom, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << ", row " << c.row);
        HeadlessSurface surface(160, 80, assetsDir);
        surface.Draw(ListOf(
            {With(TextItem("Snail", rect, 16, kGreen), [&](DrawItem& i) { i.hAlign = c.h, i.vAlign = c.v; })},
            160, 80));
        const LitBox lit = FindLit(surface, rect);
        EXPECT_GT(lit.count, 20);
        EXPECT_EQ(lit.outside, 0);
        EXPECT_TRUE(Near(lit.brightest, kGreenPixel, 8)) << lit.brightest;
        const float middleX = (lit.minX + lit.maxX) / 2.0f, middleY = (lit.minY + lit.maxY) / 2.0f;
        // Divides the distance from the left edge by a third of the width, 40, and cuts it to a
        // whole number: a middle at x 76 gives 60 / 40 = 1.5, so column 1. Rows work alike with
        // thirds of 20.
        EXPECT_EQ(static_cast<int>((middleX - rect.x) / (rect.w / 3)), c.column) << middleX;
        EXPECT_EQ(static_cast<int>((middleY - rect.y) / (rect.h / 3)), c.row) << middleY;
    }
}

// The surface leaves 20 columns free on either side of the rectangle, so a line that does not wrap
// has room to show its overflow. Drawn on one surface twice, the second frame must also replace
// the first completely.
TEST_F(RenderTest, ALongTextWrapsAtItsRectangleWidth) {
    const PixelRect rect{20, 4, 80, 72};
    HeadlessSurface surface(120, 80, assetsDir);
    const DrawItem text = TextItem("the snail wins the race at last", rect, 14, kGreen);
    surface.Draw(ListOf({text}, 120, 80));
    const LitBox wrapped = FindLit(surface, rect);
    EXPECT_GT(wrapped.count, 50);
    EXPECT_EQ(wrapped.outside, 0);
    // From the top of the highest ink to the bottom of the lowest there must be more than 42
    // pixels, which text of 14 pixels reaches only when broken into several lines. The unwrapped
    // line below has to stay under 20.
    EXPECT_GT(wrapped.maxY - wrapped.minY, 3 * 14) << "several lines";

    surface.Draw(ListOf({With(text, [](DrawItem& i) { i.wrap = false; })}, 120, 80));
    const LitBox oneLine = FindLit(surface, rect);
    EXPECT_LT(oneLine.maxY - oneLine.minY, 20);
    EXPECT_GT(oneLine.outside, 0) << "an unwrapped line is wider than its rectangle";
}

TEST_F(RenderTest, EveryLineIsDrawnWhereItsLayoutPutsIt) {
    // The console's checks read the layout, so the picture must agree with it: each line's ink is where
    // SDL_ttf puts it for that line alone, moved to the line's box (and turned with the item).
    constexpr int kWidth = 240, kHeight = 120;
    const PixelRect rect{20, 10, 200, 100};
    // The line break in the text is kept and the first part has to wrap as well at this width,
    // which is where the minimum of three lines below comes from.
    const DrawItem text = TextItem("the snail wins the race\nat last", rect, 18, kGreen);
    struct Case {
        const char* name;
        std::function<void(DrawItem&)> change;
    };
    // Each change reaches the layout by another route: alignment moves the boxes, best fit changes
    // the font size, the half turn moves the ink after layout, and the display face changes the
    // font itself.
    const Case cases[] = {
        {"wrapped and centred", [](DrawItem&) {}},
        {"right and bottom", [](DrawItem& i) { i.hAlign = HAlign::Right, i.vAlign = VAlign::Bottom; }},
        {"shrunk to fit", [](DrawItem& i) { i.fontPixels = 60, i.bestFit = true; }},
        {"turned half a turn", [](DrawItem& i) { i.rotationDegrees = 180; }},
        {"in the display face",
         [](DrawItem& i) { i.typeface = engine::render::Typeface::Display, i.bold = true; }},
    };
    // Lays out the text and renders the expected ink apart from the surface's drawer. The
    // comparison holds as long as both use the same font files.
    engine::sdl::SdlFonts fonts(engine::sdl::FontFiles::Shipped(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawItem item = With(text, c.change);
        const engine::text::TextLayout layout = engine::text::LayOut(item, fonts);
        ASSERT_GE(layout.lines.size(), 3u);
        // One flag for each target pixel, row after row: where ink is expected. Pixel (x, y) is at
        // y * 240 + x.
        std::vector<char> expected(kWidth * kHeight, 0);
        int inked = 0;
        for (const auto& line : layout.lines) {
            const std::string words = layout.text.substr(line.begin, line.end - line.begin);
            // Rendered in white on a see-through ground, so the alpha of a pixel tells how much of
            // it the glyph covers, independent of the text's own colour.
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(fonts.Font(layout.pixels, layout.face),
                                                           words.c_str(), {255, 255, 255, 255});
            ASSERT_NE(rendered, nullptr);
            // In this format the top byte of each 32-bit value is the alpha, which the shift by 24
            // below relies on. The rendered surface is no longer needed after the conversion and
            // is freed at once.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            for (int y = 0; y < argb->h; ++y) {
                // Rows are stepped by the pitch in bytes, because a surface may pad its rows
                // beyond width times four.
                const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                                  y * argb->pitch);
                for (int x = 0; x < argb->w; ++x) {
                    // The same threshold of 60 as for the drawn green below. Pure green over black
                    // comes out as bright as its coverage, so the two tests select the same
                    // pixels.
                    if ((row[x] >> 24) < 60) continue;
                    // Takes the middle of the pixel, not its corner, through the item's turn.
                    // Turned half around x 120, the centre 30.5 goes to 209.5 and so to pixel 209;
                    // the corner 30 would go to 210, one pixel off.
                    const engine::Vec2 at =
                        engine::text::DrawnPoint(item, {line.box.x + static_cast<float>(x) + 0.5f,
                                                        line.box.y + static_cast<float>(y) + 0.5f});
                    const int px = static_cast<int>(std::floor(at.x)),
                              py = static_cast<int>(std::floor(at.y));
                    // Ink beyond the target cannot be drawn and must not be written past the
                    // array. Where two lines ink the same pixel the flag is set once but the count
                    // goes up twice.
                    if (px >= 0 && px < kWidth && py >= 0 && py < kHeight)
                        expected[py * kWidth + px] = 1, ++inked;
                }
            }
            SDL_FreeSurface(argb);
        }
        HeadlessSurface surface(kWidth, kHeight, assetsDir);
        surface.Draw(ListOf({item}, kWidth, kHeight));
        int mismatches = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                mismatches += (Bytes(surface.ReadPixel(x, y)).g >= 60) != (expected[y * kWidth + x] != 0);
        EXPECT_GT(inked, 200);
        // Allows one mismatch in a hundred inked pixels: with 1,000 inked, up to 10. Two lines
        // that touch can each be too faint at a pixel and still pass the threshold together in the
        // drawn picture.
        EXPECT_LE(mismatches, inked / 100)
            << "where lines touch their ink adds up; " << mismatches << " of " << inked << " inked pixels";
        // The item asks for 60 pixels, too large for its rectangle, so the layout has to choose a
        // smaller size and the drawn ink has to stay inside.
        if (item.bestFit) {
            EXPECT_LT(layout.pixels, 60);
            EXPECT_EQ(FindLit(surface, rect).outside, 0) << "shrunk into its rectangle";
        }
    }
}

// Counts textures instead of time: if each line became a texture, this text would make ten
// thousand of them in one frame.
TEST_F(RenderTest, ALongTextRendersOnlyTheLinesThatShow) {
    // Ten thousand lines on a target 48 pixels high: a few of them can show.
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "line " + std::to_string(i) + "\n";
    // With the top at 0 the visible lines are the first ones; at -20000 they lie far down in the
    // text, so lines above the target must be left out as well as those below it.
    for (const float top : {0.0f, -20000.0f}) {
        SCOPED_TRACE("text top at " + std::to_string(top));
        HeadlessSurface surface(64, 48, assetsDir);
        surface.Draw(ListOf({With(TextItem(text, {0, top, 64, 200000}, 12, kGreen),
                                  [](DrawItem& i) { i.vAlign = engine::render::VAlign::Top; })}));
        // At least one texture proves that visible lines were rendered, so skipping the whole text
        // cannot pass. Some four lines of 12 pixels fit in 48 rows, and the limit of 10 leaves
        // room for partly visible ones.
        EXPECT_GT(surface.stats().frame.texturesCreated, 0u);
        EXPECT_LE(surface.stats().frame.texturesCreated, 10u) << "rendered lines that cannot show";
    }
}

// Each change is made to a list that was already drawn, and the textures of the second frame are
// counted. The count says which fields are part of a texture's identity and which are applied
// while drawing.
TEST_F(RenderTest, OnlyWhatShapesPixelsMakesNewTextures) {
    // The changes below address these items by position: 0 and 1 are sprites, 2 and 3 texts, 4 a
    // turned solid. Reordering them changes what the table tests. The solid needs no texture of
    // its own.
    const DrawList base = ListOf(
        {SpriteItem(white, {0, 0, 16, 16}), SpriteItem(halves, {20, 0, 20, 10}),
         TextItem("Level 1", {0, 20, 64, 20}, 12, kGreen), TextItem("999+", {0, 30, 64, 20}, 12, kGreen),
         With(SolidItem({0, 0, 8, 8}, kRed), [](DrawItem& i) { i.rotationDegrees = 30; })});
    struct Change {
        const char* name;
        std::function<void(DrawList&)> apply;
        std::uint64_t textures;
    };
    const Change changes[] = {
        {"nothing", [](DrawList&) {}, 0},
        {"positions, turns, fills, fades and sprite tints",
         [](DrawList& l) {
             // Applies to all five items, texts included: moving, turning, partly filling or
             // fading a text must reuse its texture too. Only the alpha of the text colours is
             // changed here.
             for (DrawItem& i : l.items)
                 i.rect.x += 3, i.rotationDegrees += 15, i.fillX = 0.5f, i.color.a = 0.5f;
             // Full colour changes are limited to the two sprites, because a new colour does cost
             // a text a new texture, as the next case shows.
             l.items[0].color = l.items[1].color = {0.3f, 0.6f, 0.9f, 0.5f};
         },
         0},
        {"a text's colour, which the software renderer renders in",
         [](DrawList& l) { l.items[2].color = kRed; }, 1},
        {"a text's content", [](DrawList& l) { l.items[2].text = "Level 2"; }, 1},
        {"a text's size", [](DrawList& l) { l.items[3].fontPixels = 14; }, 1},
        {"a sprite's size", [](DrawList& l) { l.items[0].rect.w = 24; }, 1},
        {"a sprite drawn twice at one size", [](DrawList& l) { l.items.push_back(l.items[0]); }, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        HeadlessSurface surface(64, 48, assetsDir);
        surface.Draw(base);
        EXPECT_EQ(surface.stats().frame.texturesCreated, 4u);  // two sprites, two texts

        // The base list stays untouched for the cases that follow.
        DrawList changed = base;
        change.apply(changed);
        surface.Draw(changed);
        EXPECT_EQ(surface.stats().frame.texturesCreated, change.textures);
        // Uploads must match creations, so an existing texture is not quietly filled again either.
        EXPECT_EQ(surface.stats().frame.textureUploads, change.textures);
        // The running total also covers the first frame, so a texture made between the two frames
        // would show up here.
        EXPECT_EQ(surface.stats().total.texturesCreated, 1 + 4 + change.textures)
            << "the white pixel, then ours";
    }
}

// Making a new raster for each step of a growing sprite is costly, so the nearest one is stretched
// meanwhile. needsRefresh() tells the caller that the frame is a makeshift and that drawing the
// same list again will sharpen it.
TEST_F(RenderTest, WhileASpriteIsResizedItsNearestRasterIsStretched) {
    HeadlessSurface surface(64, 48, assetsDir);
    surface.drawer().SetStretchWhileResizing(true);
    // Draws one green square of the given size at the origin and returns how many textures that
    // frame made.
    auto drawAt = [&](float size) {
        surface.Draw(ListOf({SpriteItem(white, {0, 0, size, size}, kGreen)}));
        return surface.stats().frame.texturesCreated;
    };
    EXPECT_EQ(drawAt(20), 1u) << "a sprite never drawn before is rasterised at once";
    EXPECT_FALSE(surface.drawer().needsRefresh());
    // No size is repeated, so the sprite counts as still changing at each step and the raster made
    // for 20 pixels serves them all.
    for (float size : {24.0f, 28.0f, 32.0f, 36.0f}) {  // growing every frame
        SCOPED_TRACE(size);
        EXPECT_EQ(drawAt(size), 0u);
        EXPECT_TRUE(surface.drawer().needsRefresh());
        // Two pixels inside the far corner: at size 24 that is (22, 22), beyond the 20 x 20
        // raster, so it can be green only if the raster was stretched.
        EXPECT_EQ(Bytes(surface.ReadPixel(static_cast<int>(size) - 2, static_cast<int>(size) - 2)),
                  kGreenPixel)
            << "the stretched raster fills the new size";
        EXPECT_EQ(Bytes(surface.ReadPixel(static_cast<int>(size) + 1, 2)), kClearPixel);
    }
    // The same size as in the last frame is the sign that the resizing has ended. One exact raster
    // is made, and the draw after it makes none.
    EXPECT_EQ(drawAt(36), 1u) << "the size held: rasterised exactly";
    EXPECT_FALSE(surface.drawer().needsRefresh());
    EXPECT_EQ(drawAt(36), 0u);
}

// A thousand different texts pass through one drawer. Their number in the cache has to stay
// bounded, while a sprite drawn in each of the frames must not be thrown out along with them.
TEST_F(RenderTest, TexturesOfTextsNoLongerShownAreLetGo) {
    HeadlessSurface surface(64, 48, assetsDir);
    for (int second = 0; second < 1000; ++second) {  // a countdown that changes its text every frame
        surface.Draw(ListOf(
            {TextItem(std::to_string(second), {0, 0, 64, 48}, 12, kGreen), SpriteItem(white, {0, 0, 8, 8})}));
    }
    EXPECT_LE(surface.stats().cachedTextures, 300u);
    EXPECT_EQ(surface.stats().frame.texturesCreated, 1u)
        << "only the new text; the sprite shown all along is kept";
}

// Sprites 10 to 19 pixels square, one new size a frame, under a budget of three 16 x 16 rasters: the
// least recently drawn go first, and what the frame shows is kept even over the budget.
TEST_F(RenderTest, TexturesAreHeldWithinTheirBudgetInBytes) {
    HeadlessSurface surface(64, 48, assetsDir);
    // Four bytes for each pixel make 1,024 bytes, so the budget is 3,072. The squares of 10 to 14
    // pixels together take 2,920 and fit; the one of 15 pixels, 900 bytes more, is the first to
    // push something out.
    constexpr std::size_t kRaster16 = 16 * 16 * 4;
    surface.drawer().SetTextureBudget(3 * kRaster16);
    for (int size = 10; size < 20; ++size) {
        SCOPED_TRACE(size);
        const float side = static_cast<float>(size);
        surface.Draw(ListOf({SpriteItem(white, {0, 0, side, side})}));
        EXPECT_LE(surface.stats().cachedBytes, 3 * kRaster16);
    }
    // The peak is checked as well as the resting value, so room has to be made before a new
    // texture is created and not after.
    EXPECT_LE(surface.stats().peakCachedBytes, 3 * kRaster16);
    // The squares of 19 and 18 pixels take 1,444 and 1,296 bytes, 2,740 together, so the last one
    // drawn fits easily. The one of 10 pixels was drawn longest ago and has to be made again.
    surface.Draw(ListOf({SpriteItem(white, {0, 0, 19, 19})}));
    EXPECT_EQ(surface.stats().frame.texturesCreated, 0u) << "the last drawn is still held";
    surface.Draw(ListOf({SpriteItem(white, {0, 0, 10, 10})}));
    EXPECT_EQ(surface.stats().frame.texturesCreated, 1u) << "the first drawn went to keep the budget";

    // One frame of four big sprites: all four are on screen, so all four stay until the next frame.
    const DrawList big = ListOf({SpriteItem(white, {0, 0, 30, 30}), SpriteItem(white, {0, 0, 31, 31}),
                                 SpriteItem(white, {0, 0, 32, 32}), SpriteItem(white, {0, 0, 33, 33})});
    surface.Draw(big);
    EXPECT_EQ(surface.stats().cachedTextures, 4u);
    // That is 15,896 bytes, about five times the budget. Holding to the budget here would mean
    // making textures again in each frame that shows all four, which the repeated draw below rules
    // out.
    EXPECT_EQ(surface.stats().cachedBytes, std::size_t{4} * (30 * 30 + 31 * 31 + 32 * 32 + 33 * 33));
    surface.Draw(big);
    EXPECT_EQ(surface.stats().frame.texturesCreated, 0u);
    surface.Draw(ListOf({SpriteItem(white, {0, 0, 8, 8})}));
    EXPECT_LE(surface.stats().cachedBytes, 3 * kRaster16) << "once off screen they are let go";
}

// The file is read back with SDL_image rather than with the surface's own comparison, so the
// writer is checked by a separate decoder.
TEST_F(RenderTest, SavedPngHoldsThePicture) {
    HeadlessSurface surface(32, 16, assetsDir);
    surface.Draw(ListOf({SolidItem({0, 0, 16, 16}, kRed)}, 32, 16));
    const fs::path png = assetsDir / "shot.png";
    std::string error;
    ASSERT_TRUE(surface.SavePng(png, &error)) << error;

    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // This format names the order of the bytes in memory, red first, on any machine, so the bytes
    // can be indexed directly below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 32);
    EXPECT_EQ(rgba->h, 16);
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    EXPECT_EQ((Rgba{pixels[0], pixels[1], pixels[2], pixels[3]}), kRedPixel);
    // Column 20 of the first row starts at byte 80. The red solid ends at column 15, so this pixel
    // shows the clear colour.
    EXPECT_EQ((Rgba{pixels[4 * 20], pixels[4 * 20 + 1], pixels[4 * 20 + 2], pixels[4 * 20 + 3]}),
              kClearPixel);
    SDL_FreeSurface(rgba);

    // A folder that does not exist is not created for the picture; the call fails and its message
    // names the path.
    EXPECT_FALSE(surface.SavePng(assetsDir / "no/such/folder/shot.png", &error));
    EXPECT_NE(error.find("no/such/folder/shot.png"), std::string::npos) << error;
}

// Every pixel comes back exactly as drawn: see-through and half-covered ones, a width that is not a
// multiple of anything convenient, and pictures large enough to be deflated in several bands at once,
// opaque (written as RGB) and not.
TEST_F(RenderTest, SavedPngHoldsEveryPixelExactly) {
    struct Case {
        int width, height;
        float backgroundAlpha;
    };
    // One small picture and two larger ones with unlike backgrounds. The fractional rectangles,
    // the translucent solid and the text give the pictures many different colours rather than flat
    // areas.
    for (const Case c : {Case{67, 41, 0.3f}, Case{1280, 720, 1.0f}, Case{701, 413, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " alpha " << c.backgroundAlpha);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        HeadlessSurface surface(c.width, c.height, assetsDir);
        surface.Draw(ListOf({SolidItem({0, 0, w, h}, {0.2f, 0.4f, 0.6f, c.backgroundAlpha}),
                             SolidItem({5, 3, w * 0.45f, h * 0.5f}, kRed),
                             SolidItem({w * 0.3f, h * 0.25f, w * 0.6f, h * 0.6f}, {0.1f, 0.9f, 0.5f, 0.55f}),
                             TextItem("Snail", {0, 0, w, h}, 20, {1, 1, 1, 0.8f})},
                            c.width, c.height));
        const fs::path png = assetsDir / "exact.png";
        std::string error;
        ASSERT_TRUE(surface.SavePng(png, &error)) << error;
        const std::optional<double> differing = surface.DifferenceFromPng(png, 0, &error);
        // An empty result means the comparison itself could not be made, so it has to be ruled out
        // before the value is read.
        ASSERT_TRUE(differing) << error;
        EXPECT_EQ(*differing, 0.0);
    }
}

// A picture that cannot be written whole is a failure with its reason, and leaves no cut-short file.
TEST_F(RenderTest, SavingOntoAFullDiskFailsAndSaysWhy) {
    // On Linux each write to this device fails as if the disk were full, which lets the failure be
    // tested without filling a real one.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    HeadlessSurface surface(320, 180, assetsDir);
    surface.Draw(ListOf({SolidItem({0, 0, 320, 180}, kBlue)}, 320, 180));
    std::string error;
    EXPECT_FALSE(surface.SavePng("/dev/full", &error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    // Removing a half-written file is right for ordinary files. Here the target is a device, and a
    // test run as root could otherwise delete it.
    EXPECT_TRUE(fs::exists("/dev/full")) << "the device is not a file to remove";
}

// Present() tells by its result whether it drew. Of the first five calls three draw: the first
// frame, the one after the exposure and the one after the colour change, which is the count
// checked after them.
TEST_F(RenderTest, TheWindowPresentsOnlyWhenThePictureChanged) {
    std::string error;
    auto window = engine::sdl::SdlWindow::Open({.width = 160, .height = 120, .assetsDir = assetsDir}, &error);
    if (!window) GTEST_SKIP() << "no window on SDL's dummy video driver: " << error;
    EXPECT_EQ(window->pixelSize(), (engine::sdl::PixelSize{160, 120}));

    DrawList list = ListOf(
        {SolidItem({10, 10, 20, 20}, kRed), TextItem("Snail", {0, 40, 160, 40}, 16, kGreen)}, 160, 120);
    EXPECT_TRUE(window->Present(list)) << "the first frame";
    EXPECT_FALSE(window->Present(list)) << "the same frame again";
    // An exposed window may have lost its contents, so the same list has to be drawn again. It
    // counts for one present only, as the call after the next one shows.
    window->NotifyExposed();
    EXPECT_TRUE(window->Present(list)) << "after the window was exposed";
    EXPECT_FALSE(window->Present(list));
    list.items[1].color = kRed;
    EXPECT_TRUE(window->Present(list)) << "after a change";
    EXPECT_EQ(window->stats().framesDrawn, 3u);

    // A sprite growing, then holding its size: the stretched frame is sharpened by one more present.
    list.items.push_back(SpriteItem(white, {100, 10, 40, 40}));
    EXPECT_TRUE(window->Present(list));
    // A sprite seen before now has a new size, so the frame uses its 40 pixel raster stretched to
    // 48.
    list.items.back().rect.w = list.items.back().rect.h = 48;
    EXPECT_TRUE(window->Present(list));
    EXPECT_EQ(window->stats().frame.texturesCreated, 0u) << "stretched, not rasterised, while it changes";
    // An unchanged list is normally skipped. Here the last frame was stretched, so one more
    // present goes through and makes the exact raster; after that the list is skipped again.
    EXPECT_TRUE(window->Present(list)) << "the same list, presented again to sharpen it";
    EXPECT_EQ(window->stats().frame.texturesCreated, 1u);
    EXPECT_FALSE(window->Present(list));
}

// Goes row by row, so two surfaces of the same size can be compared as whole vectors, with each
// position meaning the same pixel.
std::vector<Rgba> AllPixels(const HeadlessSurface& surface) {
    std::vector<Rgba> pixels;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) pixels.push_back(Bytes(surface.ReadPixel(x, y)));
    return pixels;
}

// The first frames' sprites are begun before the drawer exists, while a window opens: the first frame
// takes those rasters and their sources (so it draws a picture whose file went in the meantime), and
// draws what a drawer with no head start draws. A sprite the head start could not read is told when drawn.
TEST_F(RenderTest, TheFirstFrameTakesTheRastersOfAHeadStart) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // Without workers StartRasters has nothing to hand over, so the check that it returned
    // something could not hold.
    GTEST_SKIP() << "a build without threads has no raster workers, so nothing is begun ahead";
#endif
    // The same picture as halves.svg in a file of its own, because the test deletes it.
    Write("sprites/early.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                               R"(<rect width="10" height="10" fill="#ff0000"/>)"
                               R"(<rect x="10" width="10" height="10" fill="#00ff00"/></svg>)");
    const Sprite early{"sprites/early.svg", {20, 10}}, missing{"sprites/missing.svg", {10, 10}};
    // Takes the sprite by reference, since the items keep its address. A copy made inside the
    // lambda would be gone when the list is drawn.
    const auto frame = [&](const Sprite& picture) {
        return ListOf({SpriteItem(picture, {4, 4, 40, 20}), SpriteItem(white, {50, 2, 9, 9}),
                       SpriteItem(missing, {50, 30, 9, 9})});
    };
    const DrawList list = frame(early);
    std::unique_ptr<engine::sdl::RasterHeadStart> headStart =
        engine::sdl::SdlDrawer::StartRasters({&list}, 64, 48, assetsDir);
    ASSERT_TRUE(headStart);
    // From here on the drawer can get this picture only from the head start, so drawing it proves
    // that both the raster and what was read from the file were handed over.
    fs::remove(assetsDir / "sprites/early.svg");

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(target);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    std::vector<std::string> errors;
    {
        // The drawer takes over the head start. It sits in an inner block so that it is destroyed,
        // textures included, before the renderer it draws with; its errors are copied out first.
        engine::sdl::SdlDrawer drawer(renderer, assetsDir, engine::sdl::FontFiles::Shipped(),
                                      std::move(headStart));
        drawer.Draw(list);
        errors = drawer.errors();
    }
    HeadlessSurface plain(64, 48, assetsDir);
    plain.Draw(frame(halves));  // the same picture under a name that is still there
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const auto* row = static_cast<const Uint8*>(target->pixels) + y * target->pitch;
            Uint8 r, g, b, a;
            SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], target->format, &r, &g, &b, &a);
            // The target's own alpha is left out by putting 255 in its place, so the colours are
            // compared and the plain picture has to be opaque. ASSERT stops at the first
            // difference instead of printing one for each pixel.
            ASSERT_EQ((Rgba{r, g, b, 255}), Bytes(plain.ReadPixel(x, y))) << "at " << x << ", " << y;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    // The head start met the absent file too, but it may be reported just once. That `early.svg`
    // is gone as well must not show up as an error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing.svg"), std::string::npos) << errors[0];
}

// An opaque picture over the whole target (a screen's background) hides what lies below it: that is
// neither rasterised nor drawn, and the frame is the same. One that lets anything through hides nothing.
// Sprites prepared ahead are made off the frame: the frame that first shows them makes nothing and draws
// what a drawer that never prepared draws. Only what fits within the budget beside the frame on screen is
// made, and nothing on screen is let go for it.
TEST_F(RenderTest, PreparedSpritesAreMadeAheadWithinTheBudget) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    GTEST_SKIP() << "a build without threads has no raster workers, so it prepares nothing";
#endif
    // Prepare() returns true while work is left, and calling it again is what moves finished
    // rasters on. The loop yields so the workers get the processor.
    const auto prepareAll = [](HeadlessSurface& surface, const DrawList& list) {
        while (surface.drawer().Prepare(list)) std::this_thread::yield();  // until the workers are done
    };
    // Fractional rectangles: the size prepared has to be worked out the way drawing works it out,
    // or the frame would not recognise the raster and would make its own.
    const DrawList next =
        ListOf({SpriteItem(halves, {3.4f, 5, 40.6f, 20.3f}), SpriteItem(white, {50, 2, 9, 9})});
    {
        HeadlessSurface ahead(64, 48, assetsDir), plain(64, 48, assetsDir);
        // A frame without sprites comes first, so the two textures counted below can only be those
        // made by preparing.
        ahead.Draw(ListOf({SolidItem({0, 0, 8, 8}, kRed)}));
        prepareAll(ahead, next);
        EXPECT_EQ(ahead.stats().texturesPrepared, 2u);
        EXPECT_EQ(ahead.stats().cachedTextures, 2u);
        ahead.Draw(next);
        plain.Draw(next);
        EXPECT_EQ(ahead.stats().frame.texturesCreated, 0u) << "made ahead";
        EXPECT_EQ(plain.stats().frame.texturesCreated, 2u);
        EXPECT_EQ(AllPixels(ahead), AllPixels(plain));
    }
    {
        HeadlessSurface surface(64, 48, assetsDir);
        constexpr std::size_t kRaster16 = 16 * 16 * 4;
        // The two sprites on screen take 2,048 of the 3,072 bytes, leaving 1,024. One 15 x 15
        // raster is 900 bytes and fits; the second would bring the sum to 3,848.
        surface.drawer().SetTextureBudget(3 * kRaster16);
        // Two 16 x 16 on screen, two 15 x 15 to come: one of those fits within three 16 x 16.
        const DrawList shown =
            ListOf({SpriteItem(white, {0, 0, 16, 16}), SpriteItem(halves, {20, 0, 16, 16})});
        const DrawList later =
            ListOf({SpriteItem(white, {0, 20, 15, 15}), SpriteItem(halves, {20, 20, 15, 15})});
        surface.Draw(shown);
        prepareAll(surface, later);
        EXPECT_EQ(surface.stats().texturesPrepared, 1u) << "one of the two fits beside the two on screen";
        EXPECT_LE(surface.stats().cachedBytes, 3 * kRaster16);
        EXPECT_EQ(surface.stats().readyRasterBytes, 15u * 15 * 4) << "the other is kept as its raster";
        surface.Draw(shown);
        EXPECT_EQ(surface.stats().frame.texturesCreated, 0u) << "what is on screen stayed";
        surface.Draw(later);
        EXPECT_EQ(surface.stats().frame.texturesCreated, 1u) << "the one kept aside is uploaded when shown";
        // Uploading the second of the later sprites needs 900 bytes that are free only once a
        // sprite of the former screen is let go, so that has to happen first.
        EXPECT_LE(surface.stats().peakCachedBytes, 3 * kRaster16);
    }
}

TEST_F(RenderTest, WhatAnOpaqueFullPictureHidesIsNeitherRasterisedNorDrawn) {
    struct Case {
        const char* what;
        Color coverTint;
        PixelRect coverRect;
        bool hides;
    };
    // Hiding needs both an opaque colour and full coverage of the target. The last case leaves
    // parts of the outermost columns uncovered: it runs from x 0.5 to 63.7 on a target 64 wide.
    const Case cases[] = {
        {"opaque, the target's size", kBlue, {0, 0, 64, 48}, true},
        {"opaque, overhanging every side", kBlue, {-3.5f, -2, 70, 52}, true},
        {"faded", {0, 0, 1, 0.5f}, {0, 0, 64, 48}, false},
        {"a column short", kBlue, {0.5f, 0, 63.2f, 48}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DrawItem cover = SpriteItem(white, c.coverRect, c.coverTint);
        const DrawItem above = SolidItem({40, 0, 8, 8}, kRed);
        HeadlessSurface full(64, 48, assetsDir), alone(64, 48, assetsDir);
        // The same cover and red square are drawn with and without two items beneath them. If the
        // cover hides those, the two surfaces agree in picture and in work done.
        full.Draw(
            ListOf({SpriteItem(halves, {0, 0, 64, 48}), SolidItem({4, 4, 10, 10}, kGreen), cover, above}));
        alone.Draw(ListOf({cover, above}));
        if (c.hides) {
            EXPECT_EQ(full.stats().total.texturesCreated, alone.stats().total.texturesCreated)
                << "the hidden sprite is not rasterised";
            EXPECT_EQ(AllPixels(full), AllPixels(alone));
        } else {
            // One texture more is the sprite beneath the cover; the green solid needs none. The
            // pictures differ because something of the lower items shows through or past the
            // cover.
            EXPECT_EQ(full.stats().total.texturesCreated, alone.stats().total.texturesCreated + 1);
            EXPECT_NE(AllPixels(full), AllPixels(alone));
        }
    }
}

// Undoes SetRasterCache when a test ends, so other drawers keep nothing on disk.
struct RasterCacheFolder {
    // The cache folder is a setting of the drawer class and not of one drawer, so it holds for the
    // whole process. Create this object before the surfaces that should use the folder.
    explicit RasterCacheFolder(fs::path folder) : path(std::move(folder)) {
        engine::sdl::SdlDrawer::SetRasterCache(path);
    }
    // The cache is switched off before its folder is deleted, so nothing is written into it
    // afterwards. The error code version keeps a failed deletion from throwing out of a
    // destructor.
    ~RasterCacheFolder() {
        engine::sdl::SdlDrawer::SetRasterCache({});
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // Looks into subfolders, because rasters do not lie directly in the cache folder. The order is
    // whatever the file system gives, so tests use it for counts or for a single file.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        // The folder need not exist before something is stored, and iterating over an absent one
        // would throw.
        if (!fs::exists(path)) return files;
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }
    fs::path path;
};

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, the same as an
// empty file.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A file's size and a hash of its bytes, or the kind of what is there (a link, a FIFO, a device).
std::string Describe(const fs::path& path) {
    // Looks at the entry itself without following links, so a link replaced by a file is noticed.
    // It also has to come before any reading: opening a FIFO would block until somebody writes to
    // it.
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::is_regular_file(status)) return "kind " + std::to_string(static_cast<int>(status.type()));
    const std::string bytes = ReadAll(path);
    // The hash is good for comparing descriptions within one run, which is how it is used: once
    // before drawing and once after.
    return std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>{}(bytes));
}

// A small tmpfs at `folder`, where the test may mount one (root, and not in the browser build).
bool MountTmpfs(const fs::path& folder, const char* size) {
#if defined(__EMSCRIPTEN__)
    (void)folder, (void)size;
    return false;
#else
    // Mounting is tried only as root; any failure gives false and the caller skips its case. The
    // size limits how much the file system can hold, so a test can fill it quickly.
    return geteuid() == 0 && mount("tmpfs", folder.c_str(), "tmpfs", 0, size) == 0;
#endif
}

// Has to come before the folder is deleted, since a folder that something is mounted on cannot be
// removed.
void Unmount(const fs::path& folder) {
#if !defined(__EMSCRIPTEN__)
    umount(folder.c_str());
#else
    (void)folder;
#endif
}

// Only builds the name; the caller creates the folder. The process id keeps parallel runs apart.
fs::path TestFolder(const std::string& what) {
    return fs::temp_directory_path() / ("snailbrain_" + what + "_" + std::to_string(getpid()));
}

TEST_F(RenderTest, RastersKeptOnDiskAreReadBackAndDrawTheSameFrame) {
    // Declared before the surfaces, so it is destroyed after them and the folder goes last.
    const RasterCacheFolder cache(TestFolder("raster_cache_test"));
    // A fractional size: the raster is brought to the size the software renderer places it at.
    const DrawList list = ListOf({SpriteItem(halves, {3.4f, 5, 40.6f, 20.3f})});
    std::vector<Rgba> drawn;
    {
        HeadlessSurface first(64, 48, assetsDir);
        first.Draw(list);
        drawn = AllPixels(first);
    }
    // The first surface is gone by now, so the second can share its work only through the disk.
    const std::vector<fs::path> files = cache.Files();
    ASSERT_EQ(files.size(), 1u);
    // 40.6 x 20.3 becomes 40 x 20 pixels of 4 bytes, so the file is 24 + 3,200 = 3,224 bytes. A
    // change of the header's size has to be followed here and in the offsets of the damaged files
    // further down.
    EXPECT_EQ(fs::file_size(files[0]), 24u + 40 * 20 * 4)
        << "a header and the 40 x 20 pixels the renderer copies one to one";
    const std::string written = ReadAll(files[0]);
    {
        HeadlessSurface second(64, 48, assetsDir);
        second.Draw(list);
        EXPECT_EQ(AllPixels(second), drawn) << "the raster read back draws the same frame";
    }
    EXPECT_EQ(ReadAll(files[0]), written) << "and is kept as it was";
}

// A page keeps only what its next start shows first: the rasters a drawer makes until its first screen
// has settled (at most the folder's limit of them), written then rather than as the frames are drawn, and
// none made after.
TEST_F(RenderTest, AFirstScreenCacheKeepsTheRastersMadeUntilTheScreenSettles) {
    const RasterCacheFolder cache(TestFolder("first_screen_cache_test"));
    // Room for two of the 40 x 20 rasters (3.2 kB each), not three.
    engine::sdl::SdlDrawer::SetFirstScreenRasterCache(cache.path, 8000);
    const DrawList first = ListOf({SpriteItem(halves, {0, 0, 40, 20})});
    std::vector<Rgba> drawn;
    {
        HeadlessSurface surface(64, 48, assetsDir);
        surface.Draw(first);
        drawn = AllPixels(surface);
        EXPECT_TRUE(cache.Files().empty()) << "nothing written while the first frame is drawn";
        // False stores what has been made so far and leaves the collecting open; true, used
        // further down, stores the rest and ends it.
        surface.drawer().StoreFirstScreenRasters(false);  // the first frame is on show
        EXPECT_EQ(cache.Files().size(), 1u);
        surface.Draw(ListOf({SpriteItem(holed, {0, 0, 40, 20})}));
        surface.Draw(ListOf({SpriteItem(white, {0, 0, 40, 20})}));
        EXPECT_EQ(cache.Files().size(), 1u) << "nothing written while the screen is still moving";
        surface.drawer().StoreFirstScreenRasters(true);  // it has settled
        EXPECT_EQ(cache.Files().size(), 2u) << "the first two, within the limit";
        // This raster is just 24 + 800 = 824 bytes and would still fit, since 6,448 + 824 is
        // 7,272. It is kept out because the screen has settled, not for want of room.
        surface.Draw(ListOf({SpriteItem(white, {0, 0, 20, 10})}));
        surface.drawer().StoreFirstScreenRasters(true);
        EXPECT_EQ(cache.Files().size(), 2u) << "nothing made after the screen settled is kept";
    }
    HeadlessSurface next(64, 48, assetsDir);
    next.Draw(first);
    EXPECT_EQ(AllPixels(next), drawn) << "the raster read back draws the same frame";
}

// What can be found in a raster's place instead of the file the cache wrote, or what can stop it writing
// one. Whatever it is, the frame is the one a clean cache draws, and nothing that is not the cache's own is
// touched: a FIFO, a device or a link stays what it is, and the files outside the folder (a user's folder
// that a link inside points to) keep their bytes. A broken file of its own is made again, whole.
TEST_F(RenderTest, TheRasterCacheTrustsNothingItReads) {
    const fs::path base = TestFolder("raster_trust_test");
    // An earlier run that was cut off may have left a folder of this name.
    fs::remove_all(base);
    fs::create_directories(base);
    const DrawList list = ListOf({SpriteItem(holed, {4, 4, 40, 20})});
    const DrawList other = ListOf({SpriteItem(halves, {4, 4, 40, 20})});
    std::vector<Rgba> clean;
    fs::path relative;          // the raster's file, from the cache folder
    std::string good, another;  // its bytes, and those of another raster of the same size
    {
        const RasterCacheFolder cache(base / "clean");
        HeadlessSurface surface(64, 48, assetsDir);
        surface.Draw(list);
        clean = AllPixels(surface);
        ASSERT_EQ(cache.Files().size(), 1u);
        // The same relative path is used in the folders of all the cases, because a raster's name
        // follows its contents and sizes and not the folder it is in.
        relative = fs::relative(cache.Files()[0], cache.path);
        good = ReadAll(cache.Files()[0]);
        surface.Draw(other);
    }
    {
        const RasterCacheFolder cache(base / "other");
        HeadlessSurface surface(64, 48, assetsDir);
        surface.Draw(other);
        ASSERT_EQ(cache.Files().size(), 1u);
        another = ReadAll(cache.Files()[0]);
    }
    // With equal sizes, a check of the file's length alone cannot tell the two rasters apart in
    // the cases that swap them.
    ASSERT_EQ(good.size(), another.size());

    // Overwrites bytes in a copy of the good file without changing its length, so a damaged file
    // still has the size expected of it.
    const auto patched = [&](std::size_t at, const std::string& bytes) {
        std::string copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    struct rlimit fileLimit {};
    // Remembered so that the case that lowers the limit can put it back; it applies to the whole
    // process.
    getrlimit(RLIMIT_FSIZE, &fileLimit);
    struct Case {
        const char* what;
        // Puts it in place of `file` (in `folder`), with the user's folder `user` beside; false when it
        // cannot be done here.
        std::function<bool(const fs::path& folder, const fs::path& file, const fs::path& user)> plant;
        // kRemade: the file is the cache's own and has to be written again, equal to the good one.
        // kLeftAlone: what was planted must survive. kNotKept: writing is impossible. In the last
        // two nothing new may appear in the folder.
        enum Then { kRemade, kLeftAlone, kNotKept } then;
        // Called after the checks, and also when planting failed, so it has to cope with having
        // nothing to undo.
        std::function<void(const fs::path& folder)> undo = nullptr;
    };
    const Case cases[] = {
        {"a FIFO", [](auto&, auto& file, auto&) { return mkfifo(file.c_str(), 0600) == 0; },
         Case::kLeftAlone},
        {"a device",
         [](auto&, auto& file, auto&) {
             // Creating a device needs rights an ordinary user lacks; the case is then reported as
             // skipped.
             return mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;  // /dev/null's numbers
         },
         Case::kLeftAlone},
        {"a link to a user's file holding another raster",
         [&](auto&, auto& file, auto& user) {
             // The linked file is a whole raster of the other picture. Following the link would
             // draw a green right half where the clean frame has a hole.
             WriteAll(user / "holiday.raster", another);
             fs::create_symlink(user / "holiday.raster", file);
             return true;
         },
         Case::kLeftAlone},
        {"its subfolder a link to a user's folder with a file of its name",
         [&](auto& folder, auto& file, auto& user) {
             // The user's file carries exactly the name the cache looks for, so following the
             // linked subfolder would find a raster there, and writing would replace the user's
             // file.
             WriteAll(user / file.filename(), another);
             fs::remove(folder / relative.parent_path());
             fs::create_symlink(user, folder / relative.parent_path());
             return true;
         },
         Case::kLeftAlone},
        {"another raster's file under its name",
         [&](auto&, auto& file, auto&) {
             // The file is whole and of the right length but belongs to another picture, so it has
             // to be told by its contents not matching the name.
             WriteAll(file, another);
             return true;
         },
         Case::kRemade},
        {"pixels zeroed behind a whole header",
         [&](auto&, auto& file, auto&) {
             // Zeroes file bytes 424 to 2,023, ten rows' worth of pixels. Header and length stay
             // right, so neither of them gives the damage away.
             WriteAll(file, patched(24 + 400, std::string(1600, '\0')));
             return true;
         },
         Case::kRemade},
        {"the opaque flag set on a picture with a hole",
         [&](auto&, auto& file, auto&) {
             // The right half of this picture is see-through. Believing the flag would draw it
             // without blending and lose what lies beneath the hole.
             WriteAll(file, patched(12, std::string("\1", 1)));
             return true;
         },
         Case::kRemade},
        {"a file cut short",
         [&](auto&, auto& file, auto&) {
             WriteAll(file, good.substr(0, good.size() / 2));
             return true;
         },
         Case::kRemade},
        {"a file of the last version",
         [&](auto&, auto& file, auto&) {
             WriteAll(file, patched(0, "SBR1"));
             return true;
         },
         Case::kRemade},
        {"a file-size limit (SIGXFSZ)",
         [&](auto&, auto&, auto&) {
             // Only the soft limit is lowered, so the process may raise it again. A write past it
             // raises SIGXFSZ, which by default ends the process, so the writer has to survive
             // that as well as the failed write.
             struct rlimit small = fileLimit;
             small.rlim_cur = 1024;  // less than the raster's 3 KB
             return setrlimit(RLIMIT_FSIZE, &small) == 0;
         },
         Case::kNotKept, [&](auto&) { setrlimit(RLIMIT_FSIZE, &fileLimit); }},
        {"a full disk (a small tmpfs, filled by a user's file)",
         [&](auto& folder, auto&, auto&) {
             if (!MountTmpfs(folder, "size=64k")) return false;
             std::ofstream fill(folder / "user-film.mkv", std::ios::binary);
             const std::string block(4096, 'x');
             // Flushing after each block brings a full disk to light at once instead of leaving it
             // in the stream's buffer; the loop ends with the first write that fails.
             while (fill.write(block.data(), block.size()) && fill.flush()) {
             }
             fs::remove(folder / relative.parent_path());
             return true;
         },
         Case::kNotKept, [](auto& folder) { Unmount(folder); }},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = base / ("case" + std::to_string(++index)),
                       user = base / ("user" + std::to_string(index));
        // The raster's subfolder is made first, so a case can put its file straight into place.
        fs::create_directories(folder / relative.parent_path());
        fs::create_directories(user);
        WriteAll(user / "letter.txt", "not the cache's");
        const fs::path file = folder / relative;
        if (!c.plant(folder, file, user)) {
            std::cout << "[  SKIPPED ] " << c.what << ": cannot be set up here\n";
            if (c.undo) c.undo(folder);
            continue;
        }
        // What is not the cache's, with its bytes (a file), or its kind (a link, a FIFO, a device).
        std::map<fs::path, std::string> before;
        // Taken after planting and before drawing, so it records what the drawer finds. The
        // iterator does not descend into linked folders; a link is recorded as a link, and the
        // user's folder is walked by itself.
        for (const fs::path& root : {folder, user})
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                // The raster's own path is left out where the cache may replace it, or the
                // comparison below would forbid the very rewrite that is expected.
                if (entry.path() == file && c.then != Case::kLeftAlone) continue;
                before[entry.path()] = Describe(entry.path());
            }
        {
            // Set before the surface is made and reset after its one frame, so the cache is in use
            // for just this draw.
            engine::sdl::SdlDrawer::SetRasterCache(folder);
            HeadlessSurface surface(64, 48, assetsDir);
            surface.Draw(list);
            engine::sdl::SdlDrawer::SetRasterCache({});
            EXPECT_EQ(AllPixels(surface), clean);
        }
        for (const auto& [path, was] : before)
            EXPECT_EQ(Describe(path), was) << path << " is not the cache's and must be left as it was";
        if (c.then == Case::kRemade) {
            // Compared inside EXPECT_TRUE, so a failure does not print some 3 KB of binary data.
            EXPECT_TRUE(ReadAll(file) == good) << "made again, whole";
        } else {
            // Covers temporary files too: an attempt to write that failed must not leave one
            // behind.
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                EXPECT_TRUE(before.contains(entry.path())) << entry.path() << " was written";
        }
        // Comes after the checks, because unmounting takes the folder's contents away with it.
        if (c.undo) c.undo(folder);
    }
    fs::remove_all(base);
}

// A name that misses something that shapes the pixels would hand out a wrong raster; one that
// includes the path would keep the same picture twice. Each case changes one field and says
// whether the name may stay.
TEST(RasterCacheName, FollowsTheBytesAndBothSizes) {
    const auto source = [](const char* text) { return std::make_shared<const std::string>(text); };
    engine::sdl::RasterRequest base;
    base.path = "a.svg";
    base.source = source("<svg/>");
    // The raster's size and the size it is placed at start out equal and are then changed one at a
    // time, so each has to count by itself.
    base.width = base.rasterWidth = 10;
    base.height = base.rasterHeight = 20;
    struct Case {
        const char* what;
        std::function<void(engine::sdl::RasterRequest&)> change;
        bool sameName;
    };
    const Case cases[] = {
        {"another path, the same bytes", [](auto& r) { r.path = "b.svg"; }, true},
        {"other bytes", [&](auto& r) { r.source = source("<svg />"); }, false},
        {"another raster width", [](auto& r) { r.rasterWidth = 11; }, false},
        {"another raster height", [](auto& r) { r.rasterHeight = 21; }, false},
        {"placed narrower", [](auto& r) { r.width = 9; }, false},
        {"placed lower", [](auto& r) { r.height = 19; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::sdl::RasterRequest changed = base;
        c.change(changed);
        EXPECT_EQ(engine::sdl::RasterCacheName(changed) == engine::sdl::RasterCacheName(base), c.sameName);
    }
}

// A window's background on a phone: the rasteriser rounds 1081.1 rows up to 1082, and the half-empty last
// row is cut rather than the whole picture stretched into 1081, which would blend that row in and leave
// the background's bottom edge see-through.
TEST(MakeRaster, ABigPictureRoundedUpByAPixelIsCutToSizeNotStretched) {
    engine::sdl::RasterRequest request;
    request.path = "background.svg";
    request.source = std::make_shared<const std::string>(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720">)"
        R"(<rect width="1280" height="720" fill="#336699"/></svg>)");
    // The width sets the scale: 1922 / 1280 is 1.5015625, and times 720 rows that gives 1081.125,
    // just over the 1081 asked for. The limit of 4096 is far enough away to play no part.
    request.nativeSize = {1280, 720};
    request.width = request.rasterWidth = 1922;
    request.height = request.rasterHeight = 1081;
    request.maxRasterWidth = request.maxRasterHeight = 4096;
    engine::sdl::Raster raster = engine::sdl::MakeRaster(request, nullptr);
    ASSERT_NE(raster.surface, nullptr) << raster.error;
    EXPECT_EQ(raster.surface->w, 1922);
    EXPECT_EQ(raster.surface->h, 1081);
    EXPECT_TRUE(raster.opaque);
    // Row 1080 is the last of 1081, where a see-through edge would appear, and column 961 is the
    // middle of it. The surface belongs to the caller and is freed at the end.
    const auto* bottom = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(raster.surface->pixels) +
                                                         1080 * raster.surface->pitch);
    EXPECT_EQ(bottom[961], 0xFF336699u) << "the bottom row is the background's colour, fully opaque";
    SDL_FreeSurface(raster.surface);
}

// Pruning goes by the cache's own names: whatever else is in the folder (a user's files, a link out of
// it, a file of another program) stays, however old; a temporary file goes only once it is stale.
TEST(RasterCachePrune, TheFilesUsedLongestAgoGoAndOnlyTheCachesOwn) {
    const fs::path dir = TestFolder("raster_prune_test"), outside = TestFolder("raster_prune_outside");
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::create_directories(outside);
    // Read once, so the ages of all the files are measured from the same moment and keep their
    // order.
    const auto now = fs::file_time_type::clock::now();
    const auto put = [&](const fs::path& file, int minutesAgo) {
        fs::create_directories(file.parent_path());
        WriteAll(file, std::string(100, 'x'));
        fs::last_write_time(file, now - std::chrono::minutes(minutesAgo));
    };
    // The limit given here is far above what the test writes; each Prune() call brings its own.
    engine::sdl::RasterCache cache(dir, {.bytes = 1 << 20, .keepFree = 0});
    std::vector<fs::path> rasters;
    for (int i = 0; i < 8; ++i) {  // eight rasters of 100 bytes, raster 0 used longest ago
        // PathOf() chooses the place inside the folder, so the test does not repeat how subfolders
        // are named.
        rasters.push_back(cache.PathOf(engine::sdl::RasterCache::FileName(0xab00 + i, 10, 10, 10, 10)));
        put(rasters.back(), 100 - i);
    }
    // Both look like a raster's name with a temporary ending. The first is dated an hour back and
    // the second now, and age is all that may decide between them.
    const fs::path stalePart = rasters[0].string() + ".tmp-123-Ab12Cd",
                   freshPart = rasters[1].string() + ".tmp-123-Ef34Gh";
    put(stalePart, 60);
    put(freshPart, 0);
    const std::vector<fs::path> others = {dir / "notes.txt", dir / "00" / "photo.jpg",
                                          dir / "00" / "0000000000000000-1x1-1x1-1.2.3.raster.bak",
                                          outside / "00" / "0000000000000000-1x1-1x1-1.2.3.raster"};
    for (const fs::path& file : others) put(file, 1000);
    // Through this link a file named like a raster can be reached. Since it lies outside the
    // folder, neither pruning nor clearing may delete it.
    fs::create_symlink(outside / "00", dir / "11");  // a subfolder's name, a link out of the folder

    // The eight rasters take 800 bytes, under the 900 allowed, so they all stay and only the stale
    // temporary file is removed.
    cache.Prune(900);
    EXPECT_TRUE(fs::exists(rasters[0])) << "within its size, nothing goes";
    EXPECT_FALSE(fs::exists(stalePart)) << "a temporary file left by a game that stopped goes";
    EXPECT_TRUE(fs::exists(freshPart)) << "one being written by a running game stays";
    // Pruning goes down to three quarters of the limit, 300 bytes, not just to the limit. The
    // rasters are 100 to 93 minutes old, so numbers 5, 6 and 7, the latest used, remain.
    cache.Prune(400);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fs::exists(rasters[i]), i >= 5)
            << i << ": over 400 bytes, the oldest go until 300 are left";
    cache.Clear();
    for (const fs::path& raster : rasters) EXPECT_FALSE(fs::exists(raster));
    for (const fs::path& file : others)
        EXPECT_EQ(ReadAll(file), std::string(100, 'x')) << file << " is not the cache's";
    fs::remove_all(dir);
    fs::remove_all(outside);
}

// The folder is kept within its size as rasters are written, not only when the game starts, and no raster
// is written that would leave the file system nearly full.
TEST(RasterCacheLimits, TheFolderStaysWithinItsSizeAsItIsWritten) {
    const fs::path dir = TestFolder("raster_limit_test");
    fs::remove_all(dir);
    engine::sdl::RasterCache cache(dir, {.bytes = 10'000, .keepFree = 0});
    // 16 x 16 pixels of 4 bytes and the 24 byte header. Nine files are 9,432 bytes and the tenth
    // would pass 10,000, so forty of them force pruning several times over.
    const std::vector<std::uint32_t> pixels(16 * 16, 0xFF336699);  // 1,048 bytes a file
    const auto folderBytes = [&] {
        std::uintmax_t total = 0;
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.is_regular_file()) total += entry.file_size();
        return total;
    };
    for (int i = 0; i < 40; ++i) {
        // The number takes the place of the content hash, giving each file its own name. The 64 is
        // the length of a row in bytes, 16 pixels of 4.
        ASSERT_TRUE(cache.Store(engine::sdl::RasterCache::FileName(i, 16, 16, 16, 16), pixels.data(), 64, 16,
                                16, true));
        EXPECT_LE(folderBytes(), 10'000u) << "after raster " << i;
    }
    // Three quarters of the limit is 7,500 bytes, which holds seven files of 1,048, or 7,336. Less
    // would mean that pruning throws away more than it must.
    EXPECT_GE(folderBytes(), 7'000u) << "pruned to three quarters, not emptied";

    // No real disk has this much free, so the store has to be refused however empty the disk is.
    // The folder's own size limit is the same as before.
    const engine::sdl::RasterCache full(dir, {.bytes = 10'000, .keepFree = UINTMAX_MAX / 2});
    EXPECT_FALSE(const_cast<engine::sdl::RasterCache&>(full).Store(
        engine::sdl::RasterCache::FileName(99, 16, 16, 16, 16), pixels.data(), 64, 16, 16, true))
        << "no raster when the disk would be left with less than the room kept free";
    fs::remove_all(dir);
}

// On a small file system (a tmpfs, where the test may mount one): the cache stops writing while room is
// left, and when something else then fills the disk, the player's progress is still saved: the failed
// write asks the cache for room, which gives its files back, and writes again.
TEST(RasterCacheLimits, ProgressIsSavedOnADiskTheCacheHadFilled) {
    const fs::path disk = TestFolder("raster_full_disk_test");
    fs::create_directories(disk);
    if (!MountTmpfs(disk, "size=1m")) {
        fs::remove_all(disk);
        GTEST_SKIP() << "needs to mount a small tmpfs (root)";
    }
    // The limit on the folder is 1 GB on a disk of 1 MB, so it can never stop the writing here;
    // the 128 KB kept free has to. Shared ownership lets the callback below hold the cache weakly.
    const auto cache = std::make_shared<engine::sdl::RasterCache>(
        disk / "rasters", engine::sdl::RasterCache::Limits{.bytes = 1 << 30, .keepFree = 128 << 10});
    // The offer can outlast this test, so it must not keep the cache alive or use it once it is
    // gone. After that it answers 0, for no room given.
    engine::OfferDiskSpace([weak = std::weak_ptr(cache)]() -> std::uintmax_t {
        const auto alive = weak.lock();
        return alive ? alive->Clear() : 0;
    });
    const std::vector<std::uint32_t> pixels(64 * 64, 0xFF996633);  // 16 KB a file
    int kept = 0;
    // At most 896 KB may be used, and at 16,408 bytes a file that is 55 files at the very most.
    // The bound of 100 just keeps the loop from running on if storing never stops.
    while (kept < 100 && cache->Store(engine::sdl::RasterCache::FileName(kept, 64, 64, 64, 64), pixels.data(),
                                      256, 64, 64, true))
        ++kept;
    struct statvfs room {};
    ASSERT_EQ(statvfs(disk.c_str(), &room), 0);
    EXPECT_GT(kept, 20) << "rasters are kept while there is room";
    // Blocks available to ordinary users times the size of a block, which is the room another
    // program could still use.
    EXPECT_GE(room.f_bavail * room.f_frsize, 128u << 10) << "and stop while the room kept free is left";

    {  // someone else's file takes the rest
        std::ofstream fill(disk / "film.mkv", std::ios::binary);
        const std::string block(4096, 'x');
        // Takes what the cache had left free as well, so the next write by anyone fails until
        // files are removed.
        while (fill.write(block.data(), block.size()) && fill.flush()) {
        }
    }
    const auto film = fs::file_size(disk / "film.mkv");
    {
        engine::Preferences prefs(disk / "prefs" / "preferences.txt");
        // The disk is full at this point, so this can succeed only if the callback registered
        // above has cleared the rasters and the write is tried again.
        EXPECT_TRUE(prefs.SetInt("vok_checkpoint", 41)) << "the progress is written once the cache gave room";
    }
    // A second object reads the file from disk, so the value cannot come from the first one's
    // memory.
    EXPECT_EQ(engine::Preferences(disk / "prefs" / "preferences.txt").GetInt("vok_checkpoint"), 41);
    EXPECT_EQ(fs::file_size(disk / "film.mkv"), film) << "the other file is left alone";
    // The mount has to go before its folder can be deleted, and it takes the test's files with it.
    Unmount(disk);
    fs::remove_all(disk);
}

}  // namespace
