// The console's checks of texts as drawn on the real game screen: a word under a hidden target
// ("expect SELECTOR over WIDGET WORD") and a text inside its rectangle ("expect SELECTOR fits"), with
// the answer captions shrinking to fit, at several window sizes.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/ui/Graphic.h"
#include "scene/SceneKit.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::ScriptConsole;
using engine::Vec2;
using testing_support::GameHarness;

// Three centred lines at font size 40; "rodent" ends the bottom line, right of centre.
constexpr const char* kQuestion = "A big mouse,\na small mouse.\nNow tap the smallest rodent.";

struct WindowSize {
    int width, height;
};
// The reference size, a smaller one, and two letterboxed ones (bars at the sides, at top and bottom).
constexpr WindowSize kWindows[] = {{1280, 720}, {960, 540}, {1600, 720}, {1000, 800}};

// The console's message for a line, or "" when it passes.
std::string FailureOf(GameHarness& h, const std::string& line) {
    try {
        h.console->RunLine(line);
    } catch (const ScriptConsole::Failure& failure) {
        EXPECT_EQ(failure.status, ScriptConsole::kExpectationFailed) << failure.message;
        return failure.message;
    }
    return "";
}

engine::Text& TextOf(GameHarness& h, const std::string& selector) {
    return *h.Find(selector).GetComponentInChildren<engine::Text>();
}

// A see-through hidden target beside the widget `sibling`, `offset` canvas units from its centre.
engine::GameObject& TargetBeside(GameHarness& h, const std::string& sibling, const char* name, Vec2 offset,
                                 Vec2 size) {
    engine::GameObject& widget = h.Find(sibling);
    const Vec2 at = widget.GetComponent<engine::RectTransform>()->anchoredPosition() + offset;
    return scene_kit::Rect(h.scene(), widget.parent(), name, at, size);
}

TEST(TextChecks, AWordIsOverATargetWhereItIsDrawnAtEveryWindowSize) {
    for (const WindowSize window : kWindows) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        GameHarness h("numbered95", "", window.width, window.height);
        h.StartGame();
        TextOf(h, "Question").text = kQuestion;
        TargetBeside(h, "Question", "MouseTarget", {225, -55}, {200, 100});  // over the bottom line's right
        EXPECT_EQ(FailureOf(h, R"(expect MouseTarget over Question "rodent")"), "");
        const std::string elsewhere = FailureOf(h, R"(expect MouseTarget over Question "big")");
        EXPECT_NE(elsewhere.find("expected MouseTarget over Question \"big\", found \"big\" centred at "),
                  std::string::npos)
            << elsewhere;
        EXPECT_NE(elsewhere.find("MouseTarget from 125,60 to 325,160 (canvas units from the canvas centre)"),
                  std::string::npos)
            << elsewhere;
        const std::string absent = FailureOf(h, R"(expect MouseTarget over Question "cat")");
        EXPECT_NE(absent.find("found no \"cat\" in the text \"A big mouse,"), std::string::npos) << absent;
    }
}

TEST(TextChecks, ATurnedTextsWordsAreCheckedWhereTheTurnPutsThem) {
    GameHarness h;
    h.StartGame();
    // Half a turn about z puts the question's bottom right at its top left, and an answer's left word
    // on its right (the targets are siblings, so they do not turn).
    TextOf(h, "Question").text = kQuestion;
    TargetBeside(h, "Question", "Straight", {225, -55}, {200, 100});
    TargetBeside(h, "Question", "Turned", {-225, 55}, {200, 100});
    TextOf(h, "FirstAnswer").text = "left right";
    TargetBeside(h, "FirstAnswer", "LeftHalf", {-125, 0}, {250, 124});
    TargetBeside(h, "FirstAnswer", "RightHalf", {125, 0}, {250, 124});
    h.Run(R"(expect Straight over Question "rodent"
expect LeftHalf over FirstAnswer "left"
expect RightHalf over FirstAnswer "right")");

    h.Find("Question").transform().localEulerAngles = {0, 0, 180};
    h.Find("FirstAnswer").transform().localEulerAngles = {0, 0, 180};
    h.Run(R"(expect Turned over Question "rodent"
expect RightHalf over FirstAnswer "left"
expect LeftHalf over FirstAnswer "right")");
    EXPECT_NE(FailureOf(h, R"(expect Straight over Question "rodent")"), "");
    EXPECT_NE(FailureOf(h, R"(expect LeftHalf over FirstAnswer "left")"), "");
}

TEST(TextChecks, ASceneObjectsColliderCanBeTheTarget) {
    GameHarness h;
    h.StartGame();
    TextOf(h, "Question").text = kQuestion;
    // A world object with a box collider where the widget target stands, the same size.
    const engine::Bounds area = TargetBeside(h, "Question", "MouseTarget", {225, -55}, {200, 100})
                                    .GetComponent<engine::RectTransform>()
                                    ->WorldBounds();
    engine::GameObject& net = h.scene().CreateObject("Net", nullptr);
    net.transform().localPosition = area.Center();
    net.AddComponent<engine::BoxCollider2D>().size = {area.Size().x, area.Size().y};
    EXPECT_EQ(FailureOf(h, R"(expect Net over Question "rodent")"), "");
    EXPECT_NE(FailureOf(h, R"(expect Net over Question "big")").find("Net from 125,60 to 325,160"),
              std::string::npos);
}

TEST(TextChecks, CaptionsShrinkToFitTheirButtonsAndFitsSaysWhatOverflows) {
    struct Case {
        const char* name;
        const char* text;  // "" keeps the printed answer
        float fontSize;
        bool bestFit;
        std::string failure;  // at 1280 x 720 (pixels round otherwise); "" when it fits
    };
    const Case cases[] = {
        {"a printed answer", "", 34, true, ""},
        {"a huge size shrinks to the height", "", 110, true, ""},
        {"a long answer shrinks to its button",
         "An answer far too long for any button: it goes on and on about snails, their shells, their slime "
         "and their unhurried way of crossing a garden path at dawn",
         34, true, ""},
        {"a huge size that does not shrink", "", 110, false,
         "found 1 line is 123 tall, 11 more than the rectangle's 112 (canvas units)"},
        {"a long word that does not shrink", "Antidisestablishmentarianism!", 34, false,
         "found line 1 \"Antidisestablishmentarianism!\" is 540 wide, 64 more than the rectangle's 476 "
         "(canvas units)"},
    };
    for (const WindowSize window : {kWindows[0], kWindows[3]}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << window.width << " x " << window.height);
            GameHarness h("numbered95", "", window.width, window.height);
            h.StartGame();
            engine::Text& caption = TextOf(h, "ThirdAnswer");
            if (*c.text) caption.text = c.text;
            caption.fontSize = c.fontSize;
            caption.bestFit = c.bestFit;
            const std::string failure = FailureOf(h, "expect ThirdAnswer fits");
            if (c.failure.empty()) {
                EXPECT_EQ(failure, "");
            } else if (window.width == 1280 && window.height == 720) {
                EXPECT_EQ(failure, "expected ThirdAnswer fits, " + c.failure);
            } else {
                EXPECT_NE(failure.find(c.failure.substr(c.failure.find("more than"))), std::string::npos)
                    << failure;
            }
            const std::optional<engine::DrawnText> drawn = h.runtime->DrawnTextOf(caption);
            ASSERT_TRUE(drawn);
            const float scale = h.runtime->display().Scale();
            if (c.bestFit && c.fontSize > 34) {
                EXPECT_LT(drawn->layout.pixels, c.fontSize * scale) << "shrunk";
                EXPECT_GT(drawn->layout.pixels, 0.8f * c.fontSize * scale) << "no more than it had to";
            }
        }
    }
}

TEST(TextChecks, TheQuestionFitsWhileItsLinesDo) {
    GameHarness h;
    h.StartGame();
    h.Run("expect Question fits");
    TextOf(h, "Question").text = "one\ntwo\nthree\nfour\nfive";
    const std::string failure = FailureOf(h, "expect Question fits");
    EXPECT_NE(failure.find("found 5 lines are 235 tall, 65 more than the rectangle's 170"), std::string::npos)
        << failure;
    TextOf(h, "Question").text = "";
    EXPECT_NE(FailureOf(h, "expect Question fits").find("its text is not drawn"), std::string::npos);
}

}  // namespace
