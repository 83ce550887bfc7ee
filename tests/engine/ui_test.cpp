// Widgets, world sprites, the camera and the draw list: where things land on screen, in which order,
// and how screen points map back onto canvases and the world.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/DemoScene.h"
#include "tests/support/SceneHarness.h"

namespace {

using engine::Button;
using engine::Camera;
using engine::Canvas;
using engine::Color;
using engine::Display;
using engine::DrawListBuilder;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Scene;
using engine::SpriteRenderer;
using engine::Text;
using engine::Vec2;
using engine::Vec3;
using engine::render::DrawItem;
using engine::render::DrawKind;
using engine::render::DrawList;
using engine::render::PixelRect;
using engine::render::Sprite;
using testing_support::SceneHarness;
namespace fs = std::filesystem;

// Slack for float comparisons. The vector macro below multiplies it by ten, so positions in
// pixels, canvas units and world units may all be off by 0.01; depths are compared with the bare
// 0.001.
constexpr float kTolerance = 1e-3f;
// World size of one canvas unit when the 720-unit canvas height spans 10 world units. An offset of
// 180 canvas units is therefore 2.5 world units, and 320 is about 4.44. The expected world points
// are computed from this, independently of the canvas code under test.
constexpr float kWorldPerCanvasUnit = 10.0f / 720.0f;

// Copies the vector first, so an argument that calls a conversion runs once and not once per axis.
// The do/while wrapper makes the two checks a single statement that takes a semicolon like a
// function call.
#define EXPECT_VEC2_NEAR(actual, ex, ey)          \
    do {                                          \
        const Vec2 a_ = (actual);                 \
        EXPECT_NEAR(a_.x, (ex), kTolerance * 10); \
        EXPECT_NEAR(a_.y, (ey), kTolerance * 10); \
    } while (0)

// Components keep plain pointers to these sprites, so they live at namespace scope and outlast
// every scene built here. The two aspect ratios matter: the 2:1 sprite shows whether a size was
// taken from the sprite or from the widget around it.
const Sprite kSquare{"sprites/square.svg", {100, 100}};
const Sprite kWide{"sprites/wide.svg", {200, 100}};

// The tag makes this the camera that Camera::Main prefers over untagged ones. The background
// colour passed here comes back as the draw list's clear colour and as the colour of the letterbox
// bars.
GameObject& MakeCamera(Scene& scene, Vec3 position, Color background = {0.1f, 0.2f, 0.3f, 1}) {
    GameObject& object = scene.CreateObject("MainCamera");
    object.SetTag("MainCamera");
    object.transform().localPosition = position;
    object.AddComponent<Camera>().background = background;
    return object;
}

// With no parent this makes a root canvas; with one it makes a nested canvas, which takes its
// sorting order from above unless it overrides it. The rectangle is the full reference size, so
// widget offsets count from the centre of a 1280 x 720 area.
GameObject& MakeCanvas(Scene& scene, const char* name = "Canvas", GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.AddComponent<RectTransform>().sizeDelta = Display::kReference;
    object.AddComponent<Canvas>();
    return object;
}

// The position is that of the widget's centre relative to its parent's centre, in canvas units
// with y up. On a 1280 x 720 canvas {320, 180} lies at canvas point (960, 540) counted from the
// bottom-left corner.
GameObject& MakeWidget(Scene& scene, const char* name, GameObject& parent, Vec2 position, Vec2 size) {
    GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return object;
}

// Returns the Image and not its object, so a caller can set the sprite or fill in the same
// statement and reach the object through gameObject(). The default colour is opaque white, which
// leaves a sprite's own colours unchanged.
Image& MakeImage(Scene& scene, const char* name, GameObject& parent, Vec2 position, Vec2 size,
                 Color color = {}) {
    Image& image = MakeWidget(scene, name, parent, position, size).AddComponent<Image>();
    image.color = color;
    return image;
}

// Throws on an unknown name instead of returning null, so a mistyped name fails the test with a
// message and no caller has to check the result. If several roots share the name, the first one
// wins.
GameObject& Root(const Scene& scene, const std::string& name) {
    for (GameObject* root : scene.roots())
        if (root->name() == name) return *root;
    throw std::runtime_error("no root object " + name);
}

Vec2 CentreOf(const PixelRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Where the point (u, v) of an item's rectangle (-0.5..0.5 each way, v up) shows in the window, drawn
// as a backend draws it: mirrored first, then turned clockwise on the y-down screen about the centre.
Vec2 PixelOf(const DrawItem& item, float u, float v) {
    // The offset is measured from the centre in unturned pixels. The minus sign on y turns "v up"
    // into the window's y-down axis; without it, top and bottom would swap.
    float x = u * item.rect.w;
    const float y = -v * item.rect.h;
    // Mirroring has to come before the turn, because the two do not commute: flipping x after a
    // quarter turn would mirror the item along its other axis.
    if (item.flipX) x = -x;
    // With y pointing down, a positive angle carries the right-hand side downwards, that is
    // clockwise. For an 80 x 40 item centred at (840, 160) and turned by -90 degrees, u = 0.5
    // gives x = 40, which lands at (840, 120), straight above the centre.
    const float r = item.rotationDegrees * 3.14159265f / 180.0f;
    const Vec2 c = CentreOf(item.rect);
    return {c.x + x * std::cos(r) - y * std::sin(r), c.y + x * std::sin(r) + y * std::cos(r)};
}

// Compares position and size separately to a hundredth of a pixel, so a failure names the side
// that is off.
void ExpectRectNear(const PixelRect& actual, const PixelRect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.w, expected.w, 0.01f);
    EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

// ---------------------------------------------------------------- canvas and camera conversions

TEST(CanvasConversions, ScreenCanvasAndWorldAgreeAtEveryWindowShape) {
    // One window shape with the place the reference canvas must take in it. The test derives every
    // other expected pixel from the viewport and the scale.
    struct WindowCase {
        int width, height;
        PixelRect viewport;  // the letterboxed reference canvas, window pixels y down
        float scale;         // pixels per canvas unit
    };
    // The scale is the smaller of width / 1280 and height / 720, and the canvas is centred in what
    // is left. At 1000 x 1000 that is 0.78125, so the canvas is 562.5 pixels high with (1000 -
    // 562.5) / 2 = 218.75 above it. At 2560 x 1080 it is 1.5, so 1920 pixels wide with 320 at each
    // side.
    const WindowCase cases[] = {
        {1280, 720, {0, 0, 1280, 720}, 1},
        {1920, 1080, {0, 0, 1920, 1080}, 1.5f},
        {1000, 1000, {0, 218.75f, 1000, 562.5f}, 0.78125f},  // bars above and below
        {2560, 1080, {320, 0, 1920, 1080}, 1.5f},            // bars at the sides
    };
    // The camera stands away from the origin on both axes, so a conversion that forgot to add its
    // position would miss by 2 and -1 world units.
    const Vec3 cameraAt{2, -1, -10};
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        // The scene is handed the address of this display, so it is declared before the harness
        // and destroyed after it. It is also registered before Build, so the canvas already finds
        // the window size when it is enabled.
        Display display{c.width, c.height};
        SceneHarness h;
        h.scene.SetService(&display);
        Canvas* canvas = nullptr;
        RectTransform* widget = nullptr;
        h.Build([&](Scene& s) {
            MakeCamera(s, cameraAt);
            GameObject& canvasObject = MakeCanvas(s);
            canvas = canvasObject.GetComponent<Canvas>();
            // Fills the whole canvas, so its drawn rectangle must equal the viewport exactly.
            // Being the first child it is item 0, followed by the widget as item 1 and the label
            // as item 2.
            MakeImage(s, "Backdrop", canvasObject, {}, Display::kReference);
            widget = MakeImage(s, "Widget", canvasObject, {320, 180}, {100, 50})
                         .gameObject()
                         .GetComponent<RectTransform>();
            Text& text = MakeWidget(s, "Label", canvasObject, {0, 0}, {200, 50}).AddComponent<Text>();
            text.text = "Snail";
            text.fontSize = 36;
        });

        // The canvas stands in front of the camera at the canvas scale from the moment it is enabled.
        const engine::Transform& canvasTransform = canvas->transform();
        // In x and y the canvas follows the camera, but its plane stays at z = 0, which is 10
        // units in front of a camera at z = -10.
        EXPECT_VEC2_NEAR(canvasTransform.position().xy(), cameraAt.x, cameraAt.y);
        EXPECT_EQ(canvasTransform.position().z, 0);
        EXPECT_NEAR(canvasTransform.lossyScale().x, kWorldPerCanvasUnit, 1e-7f);

        const DrawList list = DrawListBuilder{}.Build(h.scene);
        EXPECT_EQ(list.width, c.width);
        EXPECT_EQ(list.height, c.height);
        // The exact comparison of floats is sound here because the viewports that fill their
        // window have whole-number sizes, which a float holds exactly.
        const bool letterboxed =
            c.viewport.w != static_cast<float>(c.width) || c.viewport.h != static_cast<float>(c.height);
        // Backdrop, widget and label make three items; a letterboxed window adds two bars.
        // Stopping here on a wrong count keeps the indexing below within the list.
        ASSERT_EQ(list.items.size(), letterboxed ? 5u : 3u);
        ExpectRectNear(list.items[0].rect, c.viewport);
        // From the canvas's top-left corner the widget starts at 640 + 320 - 50 = 910 across and
        // 360 - 180 - 25 = 155 down, the y offset being subtracted because pixels count downwards.
        // At 1920 x 1080 that becomes (1365, 232.5) with a size of 150 x 75.
        const PixelRect expectedWidget{c.viewport.x + (320 + 640 - 50) * c.scale,
                                       c.viewport.y + (360 - 180 - 25) * c.scale, 100 * c.scale,
                                       50 * c.scale};
        ExpectRectNear(list.items[1].rect, expectedWidget);
        EXPECT_NEAR(list.items[2].fontPixels, 36 * c.scale, 1e-3f) << "texts scale with the window";
        // The bars come last in the list and so are drawn over anything that reaches past the
        // viewport. They have the clear colour, so they look like empty background.
        for (std::size_t bar = 3; bar < list.items.size(); ++bar) {
            EXPECT_EQ(list.items[bar].kind, DrawKind::Solid);
            EXPECT_EQ(list.items[bar].color, list.clearColor);
        }
        EXPECT_EQ(list.clearColor, (Color{0.1f, 0.2f, 0.3f, 1}));

        // From the widget's centre on screen (y up) back to canvas, widget and world.
        const Vec2 centrePixel = CentreOf(expectedWidget);
        // Draw lists count y down from the top, while the screen points taken by canvas and camera
        // count y up from the bottom. At 1280 x 720 the widget's centre is pixel (960, 180) and
        // therefore screen point (960, 540).
        const Vec2 screen{centrePixel.x, static_cast<float>(c.height) - centrePixel.y};
        Vec2 local;
        ASSERT_TRUE(canvas->ScreenPointToLocalPointInRectangle(
            *canvas->gameObject().GetComponent<RectTransform>(), screen, local));
        // Local points count from the centre of the rectangle asked about. One screen point is
        // thus (320, 180) on the canvas but (0, 0) on the widget centred there.
        EXPECT_VEC2_NEAR(local, 320, 180);
        ASSERT_TRUE(canvas->ScreenPointToLocalPointInRectangle(*widget, screen, local));
        EXPECT_VEC2_NEAR(local, 0, 0);

        // With the camera at (2, -1) this is about (6.444, 1.5). The same world point must come
        // out of the canvas conversion and out of the widget's own transform, and must lead back
        // to the same screen point.
        const Vec3 world{cameraAt.x + 320 * kWorldPerCanvasUnit, cameraAt.y + 180 * kWorldPerCanvasUnit, 0};
        const Vec3 onCanvas = canvas->ScreenToWorld(screen);
        EXPECT_VEC2_NEAR(onCanvas.xy(), world.x, world.y);
        EXPECT_VEC2_NEAR(widget->transform().position().xy(), world.x, world.y);
        EXPECT_VEC2_NEAR(canvas->WorldToScreen(world), screen.x, screen.y);

        const Camera& camera = *Camera::Main(h.scene);
        // The camera must agree with the canvas on the same point, although it is asked directly.
        // Its z result is the distance along the view: 0 - (-10) = 10.
        const Vec3 seen = camera.WorldToScreenPoint(world);
        EXPECT_VEC2_NEAR(seen.xy(), screen.x, screen.y);
        EXPECT_NEAR(seen.z, 10, kTolerance) << "depth in front of the camera";
        // The z passed in is a distance from the camera, so 3 gives -10 + 3 = -7 in the world. x
        // and y match those found at distance 10, because the projection does not narrow with
        // depth.
        const Vec3 deeper = camera.ScreenToWorldPoint({screen.x, screen.y, 3});
        EXPECT_VEC2_NEAR(deeper.xy(), world.x, world.y);
        EXPECT_NEAR(deeper.z, -7, kTolerance);

        // The viewport's bottom-left corner is the canvas's bottom-left corner.
        ASSERT_TRUE(canvas->ScreenPointToLocalPointInRectangle(
            *canvas->gameObject().GetComponent<RectTransform>(),
            {c.viewport.x, static_cast<float>(c.height) - (c.viewport.y + c.viewport.h)}, local));
        // At 2560 x 1080 the corner is screen point (320, 0), not (0, 0): the side bar is outside
        // the canvas, and points on it would lie beyond -640.
        EXPECT_VEC2_NEAR(local, -640, -360);
    }
}

// Covers two states in which the conversions have nothing to work with: a scene without a camera,
// where they must report failure, and a window of zero size, where they must still give finite
// numbers.
TEST(CanvasConversions, WithoutCameraOrWindowNothingDividesByZero) {
    SceneHarness h;
    Canvas* canvas = nullptr;
    RectTransform* widget = nullptr;
    h.Build([&](Scene& s) {
        GameObject& canvasObject = MakeCanvas(s);
        canvas = canvasObject.GetComponent<Canvas>();
        widget = MakeImage(s, "Widget", canvasObject, {10, 10}, {100, 50})
                     .gameObject()
                     .GetComponent<RectTransform>();
    });
    // Filled with a recognisable value beforehand, so the check after the failed call can show
    // that the output was left untouched and not cleared.
    Vec2 local{7, 7};
    EXPECT_FALSE(canvas->ScreenPointToLocalPointInRectangle(*widget, {640, 360}, local)) << "no camera";
    EXPECT_EQ(local, (Vec2{7, 7}));

    // A minimised window: every conversion stays finite.
    Display minimised{0, 0};
    h.scene.SetService(&minimised);
    // This camera has no tag and is added after the scene was built; it is still found, as the
    // first active one. From here on the conversion succeeds, so the zero-sized window is all that
    // could spoil the numbers.
    h.scene.CreateObject("Camera").AddComponent<Camera>();
    ASSERT_TRUE(canvas->ScreenPointToLocalPointInRectangle(*widget, {5, 5}, local));
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
    EXPECT_TRUE(std::isfinite(minimised.ScreenToReference({5, 5}).x));
    // Building the list divides by the same window size, so its rectangles are checked for
    // infinities and NaN as well.
    const DrawList list = DrawListBuilder{}.Build(h.scene);
    for (const DrawItem& item : list.items)
        EXPECT_TRUE(std::isfinite(item.rect.x) && std::isfinite(item.rect.y) && std::isfinite(item.rect.w));
}

// A camera counts only if both it and its object are switched on. Among those, the tagged one
// wins, and without a tagged one the earliest in the scene does. A scene with no usable camera
// gives null.
TEST(CameraTest, MainIsTheActiveTaggedCameraElseTheFirstActiveOne) {
    struct CameraCase {
        const char* name;
        std::function<void(Scene&)> build;
        const char* expected;  // object name, or null for none
    };
    // Takes the object's active flag and the component's enabled flag separately, since either one
    // alone must take a camera out of the choice.
    auto add = [](Scene& s, const char* name, const char* tag, bool active = true, bool enabled = true) {
        GameObject& object = s.CreateObject(name);
        object.SetTag(tag);
        object.AddComponent<Camera>().SetEnabled(enabled);
        object.SetActive(active);
    };
    // The comma between two add calls runs them left to right, so A always precedes B in the
    // scene. That order decides the untagged case, and in the third case it shows that the tag
    // beats it.
    const CameraCase cases[] = {
        {"none", [](Scene& s) { s.CreateObject("Empty"); }, nullptr},
        {"untagged only", [&](Scene& s) { add(s, "A", ""), add(s, "B", ""); }, "A"},
        {"tagged wins over first", [&](Scene& s) { add(s, "A", ""), add(s, "B", "MainCamera"); }, "B"},
        {"inactive tagged is passed over",
         [&](Scene& s) { add(s, "A", ""), add(s, "B", "MainCamera", false); }, "A"},
        {"disabled camera is passed over",
         [&](Scene& s) { add(s, "A", "MainCamera", true, false), add(s, "B", ""); }, "B"},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneHarness h;
        h.Build(c.build);
        const Camera* main = Camera::Main(h.scene);
        if (!c.expected) {
            EXPECT_EQ(main, nullptr);
        } else {
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(main->gameObject().name(), c.expected);
        }
    }
}

// ---------------------------------------------------------------- widgets through their parents

TEST(DrawListBuilderTest, WidgetUnderTurnedScaledOrMirroredParentLandsOnItsPixelsAndCatchesTapsThere) {
    // 1280 x 720 window, camera at the origin: one pixel per canvas unit, canvas centre at (640, 360).
    struct ParentCase {
        const char* name;
        Vec2 parentAt;
        float parentDegrees;
        Vec2 parentScale;
        float childDegrees;
        Vec2 childAt;                               // the child is 40 x 20 canvas units
        Vec2 centre, size, rightMiddle, topMiddle;  // expected window pixels, y down
        float fontPixels;
    };
    // In the first case the parent sits at pixel (840, 260). The child's offset (50, 0) doubles to
    // (100, 0), and a counter-clockwise quarter turn makes it (0, 100), so its centre is (840,
    // 160). Its right edge now points up, 40 pixels away at (840, 120), and its top edge points
    // left, at (820, 160). The font doubles with the scale, 36 to 72.
    const ParentCase cases[] = {
        {"turned a quarter and doubled",
         {200, 100},
         90,
         {2, 2},
         0,
         {50, 0},
         {840, 160},
         {80, 40},
         {840, 120},
         {820, 160},
         72},
        {"mirrored", {0, 0}, 0, {-1, 1}, 0, {50, 0}, {590, 360}, {40, 20}, {570, 360}, {590, 350}, 36},
        {"turned half way",
         {-100, 0},
         180,
         {1, 1},
         0,
         {50, 10},
         {490, 370},
         {40, 20},
         {470, 370},
         {490, 380},
         36},
        {"parent's turn undone by the child's",
         {100, -50},
         45,
         {1, 1},
         -45,
         {0, 0},
         {740, 410},
         {40, 20},
         {760, 410},
         {740, 400},
         36},
    };
    for (const ParentCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneHarness h;
        Canvas* canvas = nullptr;
        RectTransform* child = nullptr;
        h.Build([&](Scene& s) {
            MakeCamera(s, {0, 0, -10});
            GameObject& canvasObject = MakeCanvas(s);
            canvas = canvasObject.GetComponent<Canvas>();
            // The parent carries no graphic, so it adds nothing to the list. Only its position,
            // turn and scale reach the result, through the child.
            GameObject& parent = MakeWidget(s, "Parent", canvasObject, c.parentAt, {10, 10});
            parent.transform().localEulerAngles.z = c.parentDegrees;
            parent.transform().localScale = {c.parentScale.x, c.parentScale.y, 1};
            GameObject& childObject = MakeWidget(s, "Child", parent, c.childAt, {40, 20});
            childObject.transform().localEulerAngles.z = c.childDegrees;
            // Image and Text share one object and one rectangle, which gives two items with the
            // same geometry, the image first. The loop below can therefore hold both to the same
            // expectations.
            childObject.AddComponent<Image>();
            Text& text = childObject.AddComponent<Text>();
            text.text = "Snail";
            text.fontSize = 36;
            child = childObject.GetComponent<RectTransform>();
        });

        const DrawList list = DrawListBuilder{}.Build(h.scene);
        ASSERT_EQ(list.items.size(), 2u);
        for (const DrawItem& item : list.items) {
            EXPECT_VEC2_NEAR(CentreOf(item.rect), c.centre.x, c.centre.y);
            EXPECT_NEAR(item.rect.w, c.size.x, 0.01f);
            EXPECT_NEAR(item.rect.h, c.size.y, 0.01f);
            // Where the edges land depends on the item's turn and mirror flag together. For the
            // mirrored parent the size stays a positive 40 x 20 and the flag alone carries the
            // right middle from 610 to 570.
            EXPECT_VEC2_NEAR(PixelOf(item, 0.5f, 0), c.rightMiddle.x, c.rightMiddle.y);
            EXPECT_VEC2_NEAR(PixelOf(item, 0, 0.5f), c.topMiddle.x, c.topMiddle.y);
        }
        EXPECT_NEAR(list.items[1].fontPixels, c.fontPixels, 0.01f);

        // A tap just inside the drawn right edge hits the widget; just outside it does not.
        const Vec2 inward = c.rightMiddle + (c.centre - c.rightMiddle) * 0.1f;
        const Vec2 outward = c.rightMiddle - (c.centre - c.rightMiddle) * 0.1f;
        // 720 - y turns the drawn pixel back into a y-up screen point. Hit testing has to undo the
        // same turn, scale and mirroring that drawing applied, or taps would land beside what is
        // seen.
        EXPECT_TRUE(child->ContainsWorldPoint(canvas->ScreenToWorld({inward.x, 720 - inward.y})));
        EXPECT_FALSE(child->ContainsWorldPoint(canvas->ScreenToWorld({outward.x, 720 - outward.y})));
        // Its world box holds the drawn centre and edge.
        const engine::Bounds box = child->WorldBounds();
        EXPECT_TRUE(box.Contains2D(canvas->ScreenToWorld({c.centre.x, 720 - c.centre.y}).xy()));
        EXPECT_TRUE(box.Contains2D(canvas->ScreenToWorld({inward.x, 720 - inward.y}).xy()));
    }
}

// A scale of zero has no inverse, so no world point can be mapped back into the widget. The hit
// test and the screen conversion must answer false instead of dividing by zero.
TEST(RectTransformTest, WidgetScaledToNothingCatchesNoTap) {
    SceneHarness h;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    h.Build([&](Scene& s) {
        MakeCamera(s, {0, 0, -10});
        GameObject& canvasObject = MakeCanvas(s);
        canvas = canvasObject.GetComponent<Canvas>();
        rect = MakeWidget(s, "PopIn", canvasObject, {0, 0}, {200, 200}).GetComponent<RectTransform>();
    });
    const Vec3 centre = rect->transform().position();
    // Confirms that the same point hits at normal scale, so the failures below come from the scale
    // and not from a misplaced point.
    ASSERT_TRUE(rect->ContainsWorldPoint(centre));
    rect->transform().localScale = {0, 0, 1};
    EXPECT_FALSE(rect->ContainsWorldPoint(centre));
    // 0.2 world units are 14.4 canvas units, well within the 100-unit half size before shrinking.
    // Points away from the centre must miss as well as the centre itself.
    EXPECT_FALSE(rect->ContainsWorldPoint(centre + Vec3{0.2f, 0.2f, 0}));
    Vec2 local;
    EXPECT_FALSE(canvas->ScreenPointToLocalPointInRectangle(*rect, {640, 360}, local));
}

TEST(SpriteRendererTest, BoundsFollowNativeSizeScaleAndTurnAndVanishWhenNotDrawn) {
    struct BoundsCase {
        const char* name;
        std::function<void(GameObject&, SpriteRenderer&)> change;
        Vec2 min, max;  // expected; both zero for an empty box
        bool empty;
    };
    // At 100 pixels per world unit the 200 x 100 sprite is 2 x 1, so around (2, 0.5) it spans (1,
    // 0) to (3, 1). An explicit size replaces the native one before scaling: 1 x 1 scaled by (3,
    // 2) is 3 x 2. A quarter turn swaps the sides, giving a box 1 wide and 2 high.
    const BoundsCase cases[] = {
        {"native size at 100 per unit", [](GameObject&, SpriteRenderer&) {}, {1, 0}, {3, 1}, false},
        {"explicit size, scaled",
         [](GameObject& o, SpriteRenderer& r) {
             r.size = {1, 1}, o.transform().localScale = {3, 2, 1};
         },
         {0.5f, -0.5f},
         {3.5f, 1.5f},
         false},
        {"turned a quarter",
         [](GameObject& o, SpriteRenderer&) { o.transform().localEulerAngles.z = 90; },
         {1.5f, -0.5f},
         {2.5f, 1.5f},
         false},
        {"disabled", [](GameObject&, SpriteRenderer& r) { r.SetEnabled(false); }, {}, {}, true},
        {"inactive", [](GameObject& o, SpriteRenderer&) { o.SetActive(false); }, {}, {}, true},
        {"no sprite", [](GameObject&, SpriteRenderer& r) { r.sprite = nullptr; }, {}, {}, true},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneHarness h;
        h.Build([&](Scene& s) {
            GameObject& object = s.CreateObject("Wide");
            object.transform().localPosition = {2, 0.5f, 4};
            auto& renderer = object.AddComponent<SpriteRenderer>();
            renderer.sprite = &kWide;
            // The change is made inside Build, after the common position and sprite are set, so
            // each case states only what differs from a plain sprite.
            c.change(object, renderer);
        });
        const engine::Bounds box = h.scene.roots()[0]->GetComponent<SpriteRenderer>()->bounds();
        EXPECT_EQ(box.empty, c.empty);
        // For a renderer that draws nothing only the empty flag is compared; the corners of an
        // empty box carry no meaning here.
        if (c.empty) continue;
        EXPECT_VEC2_NEAR(box.min.xy(), c.min.x, c.min.y);
        EXPECT_VEC2_NEAR(box.max.xy(), c.max.x, c.max.y);
        // The box takes its depth from the object, not from the plane at z = 0.
        EXPECT_EQ(box.min.z, 4);
    }
}

// ---------------------------------------------------------------- order, fill and tint

TEST(DrawListBuilderTest, OverridingCanvasDrawsAboveSpritesAboveTheBaseCanvas) {
    SceneHarness h;
    // Draw items carry no object name, so the red channel identifies them. This maps a red value
    // back to the name it was given to.
    std::map<float, std::string> byRed;  // each drawn thing has its own red
    auto colour = [&](const std::string& name) {
        // The size is read before the new entry goes in, so the reds run 1/32, 2/32 and so on.
        // Floats hold these fractions exactly, which lets the value found in the draw list serve
        // as a map key.
        const float red = static_cast<float>(byRed.size() + 1) / 32;
        byRed[red] = name;
        return Color{red, 0, 0, 1};
    };
    auto sprite = [&](Scene& s, const char* name, int order) {
        auto& r = s.CreateObject(name).AddComponent<SpriteRenderer>();
        r.sprite = &kSquare;
        r.sortingOrder = order;
        r.color = colour(name);
    };
    Canvas* popup = nullptr;
    Canvas* inherit = nullptr;
    h.Build([&](Scene& s) {
        MakeCamera(s, {0, 0, -10});
        sprite(s, "WorldEarly", 1);
        GameObject& base = MakeCanvas(s, "Base");
        // Popup is the first child of Base and would be drawn first by hierarchy alone. Only its
        // overriding order of 10 carries its image above the world sprites.
        GameObject& popupObject = MakeCanvas(s, "Popup", &base);
        popup = popupObject.GetComponent<Canvas>();
        popup->overrideSorting = true;
        popup->sortingOrder = 10;
        MakeImage(s, "PopupImage", popupObject, {}, {50, 50}, colour("PopupImage"));
        GameObject& inheritObject = MakeCanvas(s, "Inherit", &base);
        inherit = inheritObject.GetComponent<Canvas>();
        inherit->sortingOrder = 50;  // not overriding: ignored
        MakeImage(s, "InheritImage", inheritObject, {}, {50, 50}, colour("InheritImage"));
        MakeImage(s, "BaseImage", base, {}, {50, 50}, colour("BaseImage"));
        // Never drawn: inactive, disabled, empty, invisible, or under a disabled canvas.
        MakeImage(s, "Inactive", base, {}, {50, 50}, colour("Inactive")).gameObject().SetActive(false);
        MakeImage(s, "Disabled", base, {}, {50, 50}, colour("Disabled")).SetEnabled(false);
        // Its red of 1 is not in the map, so if an image with zero alpha were ever drawn it would
        // show up as "?" in the result.
        MakeImage(s, "Invisible", base, {}, {50, 50}, {1, 1, 1, 0});
        Text& empty = MakeWidget(s, "EmptyText", base, {}, {50, 50}).AddComponent<Text>();
        empty.color = colour("EmptyText");
        GameObject& hidden = MakeCanvas(s, "HiddenCanvas", &base);
        // Switches off the canvas component while its object stays active. The image below it is
        // active and enabled itself, so it must be dropped because of its canvas.
        hidden.GetComponent<Canvas>()->SetEnabled(false);
        MakeImage(s, "UnderHidden", hidden, {}, {50, 50}, colour("UnderHidden"));
        sprite(s, "WorldLate", 1);
        sprite(s, "WorldTie", 0);
    });

    // Overriding makes Popup use its own 10. Inherit ignores its 50 and reports Base's 0.
    // Overriding does not turn a nested canvas into a root canvas.
    EXPECT_EQ(popup->EffectiveSortingOrder(), 10);
    EXPECT_EQ(inherit->EffectiveSortingOrder(), 0);
    EXPECT_FALSE(popup->isRootCanvas());
    EXPECT_EQ(Canvas::Of(*Root(h.scene, "Base").Child("Popup")->Child("PopupImage")), popup);

    const DrawList list = DrawListBuilder{}.Build(h.scene);
    std::vector<std::string> drawn;
    for (const DrawItem& item : list.items)
        drawn.push_back(byRed.count(item.color.r) ? byRed[item.color.r] : "?");
    // Inherit's image comes before Base's because its canvas is the earlier child, and both have
    // order 0. WorldTie also has order 0 yet follows them: on a tie, world sprites go above the
    // canvas. The two sprites of order 1 keep their creation order, and Popup's 10 ends the list.
    const std::vector<std::string> expected = {"InheritImage", "BaseImage", "WorldTie",
                                               "WorldEarly",   "WorldLate", "PopupImage"};
    EXPECT_EQ(drawn, expected);
}

// The upcoming list is what the normal list will be once the upcoming screen is switched on, and only that:
// an inactive screen under an active canvas, with an inactive child of its own that stays off.
TEST(DrawListBuilderTest, UpcomingObjectsAreDrawnAsIfActiveAndNothingElse) {
    // The upcoming list is built while the screen is still off, then compared with an ordinary
    // list built after switching it on.
    SceneHarness h;
    GameObject* next = nullptr;
    h.Build([&](Scene& s) {
        MakeCamera(s, {0, 0, -10});
        GameObject& base = MakeCanvas(s, "Base");
        MakeImage(s, "Shown", base, {}, {50, 50}, {0.1f, 0, 0, 1});
        next = &s.CreateObject("Next", &base);
        next->AddComponent<RectTransform>().sizeDelta = Display::kReference;
        MakeImage(s, "NextImage", *next, {30, 40}, {60, 20}, {0.2f, 0, 0, 1});
        // Switched off on its own account. Treating the screen as active must not switch this on
        // too, so it is missing from both the upcoming and the later list.
        MakeImage(s, "NextOff", *next, {}, {50, 50}, {0.3f, 0, 0, 1}).gameObject().SetActive(false);
        next->SetActive(false);
    });
    DrawListBuilder builder;
    DrawList upcoming;
    builder.BuildUpcoming(h.scene, upcoming);
    EXPECT_TRUE(upcoming.items.empty()) << "nothing is upcoming yet";

    h.scene.SetUpcoming({next});
    // Has to happen before SetActive(true) below, since the point is to get the items while the
    // object is inactive. Objects already showing are left out, so "Shown" is not in this list.
    builder.BuildUpcoming(h.scene, upcoming);
    const DrawList now = builder.Build(h.scene);
    ASSERT_EQ(now.items.size(), 1u) << "the normal list does not show the upcoming screen";
    next->SetActive(true);
    const DrawList later = builder.Build(h.scene);
    ASSERT_EQ(later.items.size(), 2u);
    ASSERT_EQ(upcoming.items.size(), 1u);
    // Compares the whole item, not only its rectangle. Index 1 is right for the later list because
    // "Shown" precedes the new image there.
    EXPECT_EQ(upcoming.items[0], later.items[1]) << "drawn where it shows once switched on";
}

TEST(DrawListBuilderTest, ManyEqualOrdersKeepHierarchyOrder) {
    // Enough sprites that a sort which ignores ties would shuffle them.
    constexpr int kCount = 60;
    SceneHarness h;
    h.Build([&](Scene& s) {
        MakeCamera(s, {0, 0, -10});
        for (int i = 0; i < kCount; ++i) {
            auto& r = s.CreateObject("Piece").AddComponent<SpriteRenderer>();
            r.sprite = &kSquare;
            // Gives the orders 0, 1, 2, 0, 1, 2 and so on, twenty sprites each, with equal orders
            // spread through the hierarchy and not side by side.
            r.sortingOrder = (i * 7) % 3;
            // Uses red as the sprite's index. Values above 1 are fine, since the list is only read
            // back here and never painted.
            r.color.r = static_cast<float>(i);
        }
    });
    const DrawList list = DrawListBuilder{}.Build(h.scene);
    ASSERT_EQ(list.items.size(), static_cast<std::size_t>(kCount));
    std::vector<int> drawn, expected;
    for (const DrawItem& item : list.items) drawn.push_back(static_cast<int>(item.color.r));
    // Collects the indices order by order, each in creation order: 0, 3, 6 up to 57, then 1, 4, 7
    // and so on. That is what a stable sort by order must give.
    for (int order = 0; order < 3; ++order)
        for (int i = 0; i < kCount; ++i)
            if ((i * 7) % 3 == order) expected.push_back(i);
    EXPECT_EQ(drawn, expected);
}

TEST(DrawListBuilderTest, FillAspectAndPressedTintReachTheDrawList) {
    SceneHarness h;
    Image* target = nullptr;
    h.Build([&](Scene& s) {
        MakeCamera(s, {0, 0, -10});
        GameObject& canvas = MakeCanvas(s);
        const Color c{1, 0.5f, 0.25f, 0.8f};

        // These three cover the fill range: 0.4 is kept, 1.7 is limited to 1 and -1 to 0. An empty
        // image still gets its item, with a fill of zero.
        MakeImage(s, "Plain", canvas, {-500, 0}, {100, 40}, c).SetFillAmount(0.4f);
        MakeImage(s, "Overfilled", canvas, {-400, 0}, {100, 40}, c).SetFillAmount(1.7f);
        MakeImage(s, "Underfilled", canvas, {-300, 0}, {100, 40}, c).SetFillAmount(-1);
        Image& pressed = MakeImage(s, "Pressed", canvas, {-200, 0}, {100, 40}, c);
        pressed.gameObject().AddComponent<Button>().SetPressed(true);
        Image& released = MakeImage(s, "Released", canvas, {-100, 0}, {100, 40}, c);
        released.gameObject().AddComponent<Button>();
        Image& locked = MakeImage(s, "PressedButLocked", canvas, {0, 0}, {100, 40}, c);
        Button& lockedButton = locked.gameObject().AddComponent<Button>();
        // Pressed first and locked afterwards, so the button is still marked as pressed when the
        // list is built. The tint must look at interactable as well.
        lockedButton.SetPressed(true);
        lockedButton.interactable = false;
        // A pressed button whose target graphic is its child's: the child darkens, not the button's own.
        Image& holder = MakeImage(s, "Holder", canvas, {100, 0}, {100, 40}, c);
        target = &MakeImage(s, "Target", holder.gameObject(), {0, 0}, {80, 30}, c);
        Button& holderButton = holder.gameObject().AddComponent<Button>();
        // Without this the tint would go to the image on the button's own object, as it does for
        // "Pressed".
        holderButton.targetGraphic = target;
        holderButton.SetPressed(true);
        Image& aspect = MakeImage(s, "Aspect", canvas, {300, 0}, {100, 100});
        aspect.sprite = &kWide;
        // The 2:1 sprite is fitted into the 100 x 100 widget as 100 x 50 and centred, so it starts
        // 25 pixels lower, at 335. "Stretched" has the same sprite without this flag and fills all
        // 100 x 100.
        aspect.preserveAspect = true;
        MakeImage(s, "Stretched", canvas, {450, 0}, {100, 100}).sprite = &kWide;
    });

    const DrawList list = DrawListBuilder{}.Build(h.scene);
    // Pressing multiplies red, green and blue by 0.8 (1, 0.5, 0.25 become 0.8, 0.4, 0.2) and
    // leaves alpha alone, which is 0.8 in both colours.
    const Color plain{1, 0.5f, 0.25f, 0.8f}, dark{0.8f, 0.4f, 0.2f, 0.8f};
    struct Expected {
        const char* name;
        DrawKind kind;
        float fill;
        Color color;
        PixelRect rect;
    };
    // Listed in hierarchy order, which is the draw order within one canvas; a child follows its
    // parent, so Target comes right after Holder. Plain starts at 640 - 500 - 50 = 90 across and
    // 360 - 20 = 340 down.
    const Expected expected[] = {
        {"Plain", DrawKind::Solid, 0.4f, plain, {90, 340, 100, 40}},
        {"Overfilled", DrawKind::Solid, 1, plain, {190, 340, 100, 40}},
        {"Underfilled", DrawKind::Solid, 0, plain, {290, 340, 100, 40}},
        {"Pressed", DrawKind::Solid, 1, dark, {390, 340, 100, 40}},
        {"Released", DrawKind::Solid, 1, plain, {490, 340, 100, 40}},
        {"PressedButLocked", DrawKind::Solid, 1, plain, {590, 340, 100, 40}},
        {"Holder", DrawKind::Solid, 1, plain, {690, 340, 100, 40}},
        {"Target", DrawKind::Solid, 1, dark, {700, 345, 80, 30}},
        {"Aspect", DrawKind::Sprite, 1, Color::White(), {890, 335, 100, 50}},
        {"Stretched", DrawKind::Sprite, 1, Color::White(), {1040, 310, 100, 100}},
    };
    ASSERT_EQ(list.items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        const DrawItem& item = list.items[i];
        EXPECT_EQ(item.kind, expected[i].kind);
        EXPECT_FLOAT_EQ(item.fillX, expected[i].fill);
        EXPECT_NEAR(item.color.r, expected[i].color.r, 1e-6f);
        EXPECT_NEAR(item.color.g, expected[i].color.g, 1e-6f);
        EXPECT_NEAR(item.color.b, expected[i].color.b, 1e-6f);
        EXPECT_NEAR(item.color.a, expected[i].color.a, 1e-6f);
        ExpectRectNear(item.rect, expected[i].rect);
        // An item holds a sprite pointer exactly when its kind is Sprite, so code reading the list
        // can rely on the kind before following the pointer.
        EXPECT_EQ(item.sprite != nullptr, item.kind == DrawKind::Sprite);
    }

    // Released again, the target looks as it did.
    Root(h.scene, "Canvas").Child("Holder")->GetComponent<Button>()->SetPressed(false);
    // Item 7 is Target. The tint is worked out anew for each list and is not written into the
    // image, so releasing restores the exact colour.
    EXPECT_EQ(DrawListBuilder{}.Build(h.scene).items[7].color, plain);
}

// Refilling a list in place means old items may be overwritten rather than created anew, so every
// field has to be set again. The test changes text, weight and item kind between frames to show
// any that is not.
TEST(DrawListBuilderTest, ReusedListIsRebuiltFromScratchEachFrame) {
    SceneHarness h;
    Text* label = nullptr;
    h.Build([&](Scene& s) {
        MakeCamera(s, {0, 0, -10});
        GameObject& canvas = MakeCanvas(s);
        label = &MakeWidget(s, "Label", canvas, {}, {400, 60}).AddComponent<Text>();
        label->text = "Level 10 - a long question about snails";
        label->bold = true;
        MakeImage(s, "Spot", canvas, {}, {10, 10});
    });
    DrawListBuilder builder;
    DrawList reused;
    builder.Build(h.scene, reused);
    // Shorter than the first text and no longer bold, so left-over characters or a stale flag
    // would make the reused list differ from a fresh one.
    label->text = "Level 11";
    label->bold = false;
    builder.Build(h.scene, reused);
    EXPECT_EQ(reused, builder.Build(h.scene)) << "nothing of the last frame stays behind";
    label->gameObject().SetActive(false);
    builder.Build(h.scene, reused);
    ASSERT_EQ(reused.items.size(), 1u);
    // With the label gone, the image moves into slot 0, which held a text item a frame earlier.
    // The slot must change kind and lose the old string.
    EXPECT_EQ(reused.items[0].kind, DrawKind::Solid);
    EXPECT_TRUE(reused.items[0].text.empty());
}

// ---------------------------------------------------------------- buttons

TEST(ButtonTest, ClickRunsTheListenersPresentWhenItBeganEvenIfOneRemovesThemAll) {
    // Covers a list of listeners that changes while it is being run. A click has to finish with
    // the listeners it started with, and changes made on the way count from the next click.
    SceneHarness h;
    Button* button = nullptr;
    h.Build([&](Scene& s) { button = &s.CreateObject("Button").AddComponent<Button>(); });
    std::vector<std::string> calls;
    // Each listener owns a long label, so running one that was already destroyed shows.
    auto note = [&](std::string label) { return [&calls, label] { calls.push_back(label); }; };
    button->AddListener([&, label = std::string("first, the one that clears the list")] {
        calls.push_back(label);
        // Removes the listener that is running right now along with the two still waiting. Both of
        // those must run all the same, and the running one must stay alive to add another.
        button->RemoveAllListeners();
        button->AddListener(note("added during the click"));
    });
    button->AddListener(note("second of the listeners"));
    button->AddListener(note("third of the listeners"));

    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first, the one that clears the list",
                                               "second of the listeners", "third of the listeners"}));
    // The removal did take effect: only the listener added during the click is left, and it alone
    // runs on the second click.
    EXPECT_EQ(button->listenerCount(), 1u);
    calls.clear();
    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"added during the click"}));
}

// ---------------------------------------------------------------- sprite library

class SpriteLibraryTest : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files. The "sprites" folder is made here because sprite paths are relative to the
    // library's root and start with it.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("snailbrain_ui_test_" + std::to_string(getpid()));
        fs::create_directories(dir / "sprites");
    }
    // Also runs when a test stops at a failed assertion, so the folder does not stay behind.
    void TearDown() override { fs::remove_all(dir); }
    // The stream is a temporary that is closed at the end of the statement, so the text is on disk
    // before a library can read it.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / "sprites" / name) << text;
    }
    fs::path dir;
};

TEST_F(SpriteLibraryTest, ReadsDeclaredSizes) {
    struct SizeCase {
        const char* file;
        const char* svg;
        Vec2 size;
    };
    // Width and height come first, with or without px; an inch counts as 96 pixels, so half an
    // inch is 48. Percentages say nothing about pixels, so the viewBox's 120 x 80 is used and its
    // -5 origin ignored. With only a width of 200, the height follows the 100 x 50 viewBox: 200 *
    // 50 / 100 = 100.
    const SizeCase cases[] = {
        {"plain.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="72" height="52"/>)", {72, 52}},
        {"pixels.svg", R"(<svg width="48px" height="24.5px" viewBox="0 0 10 10"/>)", {48, 24.5f}},
        {"viewbox.svg", R"(<?xml version="1.0"?><!-- ours --><svg viewBox="0,0 600,30"/>)", {600, 30}},
        {"percent.svg", R"(<svg width="100%" height="100%" viewBox="-5 -5 120 80"/>)", {120, 80}},
        {"width only.svg", R"(<svg width="200" viewBox="0 0 100 50"/>)", {200, 100}},
        {"inches.svg", R"(<svg width="1in" height="0.5in"/>)", {96, 48}},
        // Only the root's start tag is read: a '>' inside a value does not end it, and what follows it is not
        // needed (the rasteriser judges that).
        {"start tag.svg",
         R"(<!DOCTYPE svg><svg data-note="a > b" width="30" height='20'><g><rect)",
         {30, 20}},
    };
    for (const SizeCase& c : cases) Write(c.file, c.svg);
    engine::SpriteLibrary library(dir);
    ::testing::internal::CaptureStderr();
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.file);
        const Sprite* sprite = library.Get(std::string("sprites/") + c.file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->path, std::string("sprites/") + c.file);
        EXPECT_VEC2_NEAR(sprite->nativeSize(), c.size.x, c.size.y);
        // Asking again must return the same pointer, so two components showing one path can be
        // compared by address and share one size.
        EXPECT_EQ(library.Get(sprite->path), sprite) << "one sprite per path";
    }
    // Reading happens inside nativeSize, so the capture spans the whole loop. None of these forms
    // of declaring a size may cause a message.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(SpriteLibraryTest, ProblemFilesAreReportedOnceByNameAndStillGiveASprite) {
    // Four ways to have no size: a missing file, a tag cut off in the middle of an attribute, a
    // valid tag that declares nothing, and a root that is not svg although it has a width and a
    // height.
    Write("broken.svg", "<svg width='10' height=");
    Write("sizeless.svg", "<svg/>");
    Write("not svg.svg", "<html width='10' height='10'/>");
    engine::SpriteLibrary library(dir);
    for (const char* file :
         {"sprites/missing.svg", "sprites/broken.svg", "sprites/sizeless.svg", "sprites/not svg.svg"}) {
        SCOPED_TRACE(file);
        ::testing::internal::CaptureStderr();
        const Sprite* first = library.Get(file);
        const Sprite* again = library.Get(file);
        const Vec2 size = first->nativeSize();
        // Asks a second time only for its side effect: the failed read must be remembered, or
        // every later use would try again and repeat the message.
        again->nativeSize();
        const std::string report = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, again);
        EXPECT_EQ(size, (Vec2{0, 0}));
        EXPECT_NE(report.find(file), std::string::npos) << report;
        // Each report ends in a newline, so counting newlines counts reports.
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << "reported once: " << report;
    }
}

// A game builds every level at start: a sprite's file is read when its size is first needed, not when the
// sprite is got.
TEST_F(SpriteLibraryTest, AFileIsReadWhenItsSizeIsFirstAsked) {
    engine::SpriteLibrary library(dir);
    ::testing::internal::CaptureStderr();
    // The file does not exist yet at this point. If getting the sprite read it, there would be a
    // message on stderr and a size of zero below.
    const Sprite* later = library.Get("sprites/later.svg");
    Write("later.svg", R"(<svg width="40" height="30"/>)");
    EXPECT_VEC2_NEAR(later->nativeSize(), 40, 30);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing is missing by the time it is asked";
}

// ---------------------------------------------------------------- the demo scene

TEST(DemoSceneTest, BuildsTheScreenshotSceneFromOurSprites) {
    // Declared before the harness, so the sprites outlive the scene that points to them. The asset
    // folder comes from a build-time path, which makes the test independent of the working
    // directory.
    engine::SpriteLibrary sprites(fs::path(SNAILBRAIN_SOURCE_DIR) / "assets");
    SceneHarness h;
    h.Build([&](Scene& s) { engine::BuildDemoScene(s, sprites); });
    h.Frames(1);

    GameObject* canvas = &Root(h.scene, "DemoCanvas");
    for (const char* name :
         {"Background", "Title", "FirstButton", "SecondButton", "ThirdButton", "FourthButton", "ProgressBar"})
        EXPECT_NE(canvas->Child(name), nullptr) << name;
    EXPECT_FLOAT_EQ(canvas->Child("ProgressBar")->Child("BarFill")->GetComponent<Image>()->fillAmount, 0.4f);

    const DrawList list = DrawListBuilder{}.Build(h.scene);
    // Background, title, four buttons with captions, three bar parts, two mascots; no bars at 1280 x 720.
    ASSERT_EQ(list.items.size(), 15u);
    int texts = 0, sprites_ = 0;
    for (const DrawItem& item : list.items) {
        texts += item.kind == DrawKind::Text;
        sprites_ += item.kind == DrawKind::Sprite;
        if (item.sprite) {
            // Asking for the size makes the library read the file, so a size above zero shows that
            // every sprite in the scene exists among the assets and declares its dimensions.
            EXPECT_GT(item.sprite->nativeSize().x, 0) << item.sprite->path;
        }
    }
    EXPECT_EQ(texts, 5);
    EXPECT_EQ(sprites_, 10);
    EXPECT_EQ(list.items.back().sprite->path, "sprites/mascot.svg") << "world mascots stand in front";
    EXPECT_TRUE(list.items.back().flipX);
}

}  // namespace

// Two effects inherited from above are checked together: a group's alpha multiplies into
// everything below it, nested groups included, and the root canvas's text scale changes only the
// texts that opt in.
TEST(DrawListBuilderTest, CanvasGroupsFadeTheirWholeSubtreeAndTheRootCanvasScalesReadingTexts) {
    SceneHarness h;
    h.Build([&](Scene& s) {
        MakeCamera(s, {0, 0, -10});
        GameObject& canvas = MakeCanvas(s);
        canvas.GetComponent<Canvas>()->textScale = 1.5f;
        GameObject& outer = MakeWidget(s, "Outer", canvas, {0, 0}, {400, 400});
        outer.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
        MakeImage(s, "Plate", outer, {0, 0}, {100, 40}, {1, 1, 1, 0.8f});
        GameObject& inner = MakeWidget(s, "Inner", outer, {0, 0}, {300, 300});
        inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
        auto& reading = MakeWidget(s, "Reading", inner, {0, 0}, {300, 60}).AddComponent<engine::Text>();
        reading.text = "Question";
        reading.fontSize = 20;
        // Opts in to the canvas's text scale of 1.5, so 20 becomes 30. The label below leaves this
        // off and keeps its 20.
        reading.followsTextSize = true;
        // Sits directly on the canvas, outside both groups and not following the text size, so it
        // gives the unchanged alpha and font size for comparison.
        auto& label = MakeWidget(s, "Label", canvas, {0, 200}, {300, 60}).AddComponent<engine::Text>();
        label.text = "Label";
        label.fontSize = 20;
        GameObject& gone = MakeWidget(s, "Gone", canvas, {0, -200}, {100, 100});
        // An alpha of zero leaves nothing to see, so the opaque image in this group gets no item
        // at all rather than an invisible one.
        gone.AddComponent<engine::CanvasGroup>().alpha = 0;
        MakeImage(s, "Hidden", gone, {0, 0}, {100, 40}, {1, 1, 1, 1});
    });
    const DrawList list = DrawListBuilder{}.Build(h.scene);
    ASSERT_EQ(list.items.size(), 3u);                  // nothing of the wholly faded group
    EXPECT_NEAR(list.items[0].color.a, 0.4f, 1e-6f);   // its own 0.8 times the group's
    EXPECT_NEAR(list.items[1].color.a, 0.25f, 1e-6f);  // both groups
    // The window's pixel scale is taken from the unscaled label, so the next check holds for any
    // window size.
    const float pixelsPerUnit = list.items[2].fontPixels / 20;
    EXPECT_NEAR(list.items[1].fontPixels, 30 * pixelsPerUnit, 1e-3f);  // follows the text size
    EXPECT_NEAR(list.items[2].color.a, 1, 1e-6f);
}
