// A rectangle kept over a word of a text as the text is drawn, measured by a fake font whose numbers
// are easy to follow: every byte is half the font size wide, a line 1.2 font sizes tall.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCover.h"
#include "tests/support/SceneHarness.h"

namespace {

using engine::Display;
using engine::GameObject;
using engine::RectTransform;
using engine::Scene;
using engine::Text;
using engine::TextCover;
using engine::Vec2;
namespace text = engine::text;

class FakeFont : public text::TextMeasurer {
  public:
    std::optional<text::FontMetrics> Metrics(int pixels, engine::render::FontFace) override {
        const int height = pixels + pixels / 5;
        return text::FontMetrics{.height = height, .lineSkip = height, .ascent = pixels, .descent = 0};
    }
    int Width(std::string_view utf8, int pixels, engine::render::FontFace) override {
        return static_cast<int>(utf8.size()) * pixels / 2;
    }
};

// A canvas with one text, 400 x 100 at (100, 50), font size 20, and a cover under the text or beside
// it on the canvas.
struct Stage {
    explicit Stage(Display window, bool coverUnderText) : display(window) {
        h.scene.SetService(&display);
        h.scene.SetService<text::TextMeasurer>(&font);
        h.Build([&](Scene& s) {
            s.CreateObject("MainCamera").AddComponent<engine::Camera>();
            GameObject& canvas = s.CreateObject("Canvas");
            canvas.AddComponent<RectTransform>().sizeDelta = Display::kReference;
            canvas.AddComponent<engine::Canvas>();
            GameObject& label = s.CreateObject("Label", &canvas);
            auto& rect = label.AddComponent<RectTransform>();
            rect.sizeDelta = {400, 100};
            rect.SetAnchoredPosition({100, 50});
            shown = &label.AddComponent<Text>();
            shown->text = "a fly, a fly";
            shown->fontSize = 20;
            GameObject& target = s.CreateObject("Target", coverUnderText ? &label : &canvas);
            target.AddComponent<RectTransform>();
            cover = &target.AddComponent<TextCover>();
        });
    }
    const RectTransform& target() const { return *cover->gameObject().GetComponent<RectTransform>(); }

    Display display;
    FakeFont font;
    testing_support::SceneHarness h;
    Text* shown = nullptr;
    TextCover* cover = nullptr;
};

void ExpectRect(const RectTransform& rect, Vec2 centre, Vec2 size) {
    EXPECT_NEAR(rect.anchoredPosition().x, centre.x, 0.01f);
    EXPECT_NEAR(rect.anchoredPosition().y, centre.y, 0.01f);
    EXPECT_NEAR(rect.sizeDelta.x, size.x, 0.01f);
    EXPECT_NEAR(rect.sizeDelta.y, size.y, 0.01f);
}

// At 1280 x 720 a canvas unit is a pixel: the 120-pixel line is centred in the box, each byte 10 wide,
// 24 tall, so the second "fly" (bytes 9 to 12) runs from 45 - 15 to 45 + 15 of the text's centre.
TEST(TextCover, LiesOverThePartAsDrawnInWhateverParentItIsUnder) {
    struct Case {
        const char* name;
        std::string part;
        int occurrence;
        bool underText;
        Vec2 centre, size;  // in the cover's parent
    };
    const Case cases[] = {
        {"the second fly, under the text", "fly", 1, true, {45, 0}, {30, 24}},
        {"the second fly, beside the text", "fly", 1, false, {145, 50}, {30, 24}},
        {"the first fly", "fly", 0, true, {-25, 0}, {30, 24}},
        {"two words", "a fly", 1, true, {35, 0}, {50, 24}},
        {"the whole text", "", 0, true, {0, 0}, {120, 24}},
        // Only where it begins a word: "ly" is inside one, so nothing is covered.
        {"a part inside a word", "ly", 0, true, {0, 0}, {0, 0}},
        {"a third fly that is not there", "fly", 2, false, {100, 50}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage({1280, 720}, c.underText);
        stage.cover->Cover(*stage.shown, c.part, c.occurrence);
        ExpectRect(stage.target(), c.centre, c.size);
        EXPECT_EQ(stage.cover->found(), c.size.x > 0);
    }
}

TEST(TextCover, FollowsTheTextItsFontSizeItsTurnAndTheWindowOnTheNextFrame) {
    Stage stage({1280, 720}, false);
    stage.cover->Cover(*stage.shown, "fly", 1);

    // Twice the size: bytes 20 wide, the line 240 wide, the word 60 x 48.
    stage.shown->fontSize = 40;
    stage.h.Frames(1);
    ExpectRect(stage.target(), {190, 50}, {60, 48});

    // A new text: the word moves with it, and a text without a second "fly" leaves nothing to tap.
    stage.shown->fontSize = 20;
    stage.shown->text = "fly, a fly";
    stage.h.Frames(1);
    ExpectRect(stage.target(), {135, 50}, {30, 24});
    stage.shown->text = "one fly";
    stage.h.Frames(1);
    ExpectRect(stage.target(), {100, 50}, {0, 0});
    EXPECT_FALSE(stage.target().ContainsWorldPoint(stage.shown->transform().position()));

    // Half a turn: the second word lies left of the text's centre.
    stage.shown->text = "a fly, a fly";
    stage.shown->transform().localEulerAngles.z = 180;
    stage.h.Frames(1);
    ExpectRect(stage.target(), {55, 50}, {30, 24});

    // A window of half the size draws the font at 10 pixels: the same place in canvas units.
    stage.shown->transform().localEulerAngles.z = 0;
    stage.display = Display{640, 360};
    stage.h.Frames(1);
    ExpectRect(stage.target(), {145, 50}, {30, 24});

    // Released, it stays where it was.
    stage.cover->Release();
    stage.shown->text = "fly";
    stage.h.Frames(1);
    ExpectRect(stage.target(), {145, 50}, {30, 24});
}

}  // namespace

// Spanish opens a phrase with ¡ or ¿ (two bytes each): the word after the mark begins there, while a
// letter of another alphabet (ñ) still belongs to its word. "¡Oh, no!" is 9 bytes, 90 wide, centred; "¿Oh?" 5
// bytes.
TEST(TextCover, AWordBeginsAfterAnOpeningMarkButNotAfterALetter) {
    const struct {
        const char* text;
        Vec2 centre, size;
    } cases[] = {
        {"¡Oh, no!", {-20, 0}, {10, 24}},
        {"¿Oh?", {0, 0}, {10, 24}},
        {"ñOh", {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Stage stage({1280, 720}, true);
        stage.shown->text = c.text;
        stage.cover->Cover(*stage.shown, "O");
        ExpectRect(stage.target(), c.centre, c.size);
    }
}
