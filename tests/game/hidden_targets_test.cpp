// Hidden tap targets on the real game: each is the size of what it points at, so a tap just beside
// it, or on its neighbour (another word, the badge, an answer, the pause button), does what that
// neighbour does and never wins, while the target itself still wins. And a picture that takes no
// input lets a tap through to the answer button it covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "staging/DragUi.h"
#include "staging/LevelsController.h"
#include "tests/support/GameHarness.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing_support::GameHarness;

// Screen pixels, y up, as the pointer gives them.
struct Box {
    Vec2 low, high;
    Vec2 Centre() const { return (low + high) * 0.5f; }
};

Vec2 ScreenOf(GameHarness& h, Vec3 world) {
    return engine::Camera::ViewOf(h.scene()).WorldToScreenPoint(world).xy();
}

Box BoxOf(GameHarness& h, const std::string& selector) {
    const auto* rect = h.Find(selector, false).GetComponent<engine::RectTransform>();
    EXPECT_NE(rect, nullptr) << selector;
    if (!rect) return {};
    const engine::Bounds bounds = rect->WorldBounds();
    return {ScreenOf(h, bounds.min), ScreenOf(h, bounds.max)};
}

// The box of `part` (its `occurrence`-th time anywhere in the text, "" for all of it) where the
// text is drawn; the texts these levels lay targets on are not turned.
Box PartBox(GameHarness& h, const std::string& widget, const std::string& part, int occurrence) {
    const engine::Text* text = h.Find(widget, false).GetComponentInChildren<engine::Text>();
    const std::optional<engine::DrawnText> drawn = text ? h.runtime->DrawnTextOf(*text) : std::nullopt;
    if (!drawn) {
        ADD_FAILURE() << widget << " draws no text";
        return {};
    }
    std::size_t at = drawn->layout.text.find(part);
    for (int n = 0; n < occurrence && at != std::string::npos; ++n)
        at = drawn->layout.text.find(part, at + 1);
    const auto box = part.empty() ? std::optional(drawn->layout.Bounds())
                     : at == std::string::npos
                         ? std::nullopt
                         : drawn->layout.RangeBox(at, at + part.size(), h.runtime->textMeasurer());
    if (!box) {
        ADD_FAILURE() << "no \"" << part << "\" in \"" << drawn->layout.text << "\"";
        return {};
    }
    const auto height = static_cast<float>(h.runtime->display().height);
    return {{box->x, height - (box->y + box->h)}, {box->x + box->w, height - box->y}};
}

// Part of a picture, given in the picture's own drawing (an SVG of width x height, y down), on a piece
// that shows it whole.
Box ArtBox(GameHarness& h, const std::string& picture, Vec2 drawing, Vec2 from, Vec2 to) {
    const Box whole = BoxOf(h, picture);
    const Vec2 size = whole.high - whole.low;
    const auto at = [&](Vec2 p) {
        return Vec2{whole.low.x + size.x * p.x / drawing.x, whole.high.y - size.y * p.y / drawing.y};
    };
    const Vec2 a = at(from), b = at(to);
    return {{a.x, b.y}, {b.x, a.y}};
}

using BoxFinder = std::function<Box(GameHarness&)>;

BoxFinder OfWord(const std::string& widget, const std::string& part, int occurrence = 0) {
    return [=](GameHarness& h) { return PartBox(h, widget, part, occurrence); };
}
BoxFinder OfObject(const std::string& selector) {
    return [=](GameHarness& h) { return BoxOf(h, selector); };
}

// A place to tap near a target, found when the level is on screen; `after` puts the screen back
// (a pop-up the tap opened).
struct Spot {
    std::string what;
    std::function<Vec2(GameHarness&)> at;
    std::string after = {};
};

Spot Word(const std::string& widget, const std::string& part, int occurrence = 0) {
    return {"on \"" + part + "\" of " + widget,
            [=](GameHarness& h) { return PartBox(h, widget, part, occurrence).Centre(); }};
}
Spot Object(const std::string& selector, std::string after = {}) {
    return {"on " + selector, [=](GameHarness& h) { return BoxOf(h, selector).Centre(); }, std::move(after)};
}
// A point of an object's rectangle, (-0.5..0.5, -0.5..0.5) from its centre.
Spot PartOf(const std::string& selector, Vec2 at) {
    return {"on " + selector + " at " + std::to_string(at.x) + "," + std::to_string(at.y),
            [=](GameHarness& h) {
                const Box box = BoxOf(h, selector);
                const Vec2 size = box.high - box.low;
                return box.Centre() + Vec2{size.x * at.x, size.y * at.y};
            }};
}

struct Case {
    int level;
    std::string target;
    BoxFinder thing;  // what the target points at, as the player sees it
    std::vector<Spot> neighbours;
    std::string prepare = "wait 0.6";  // after the level is staged, before a tap
};

// Every hidden target that wins, what it points at, and what lies next to it.
std::vector<Case> Cases() {
    const std::string resume = "tap ResumeButton\nwait 0.6";
    // The checkpoint notice's ribbon with its tails (520 x 200; the flag above it is no part of the
    // target).
    const BoxFinder ribbon = [](GameHarness& h) {
        return ArtBox(h, "CheckPoint", {520, 200}, {10, 62}, {510, 184});
    };
    const BoxFinder lives = [](GameHarness& h) {
        const Box heart = BoxOf(h, "Heart"), text = PartBox(h, "LivesText", "", 0);
        return Box{{std::min(heart.low.x, text.low.x), std::min(heart.low.y, text.low.y)},
                   {std::max(heart.high.x, text.high.x), std::max(heart.high.y, text.high.y)}};
    };
    return {
        {17,
         "NumberContainer/AnswerZero",
         OfObject("NumberBorder"),
         {Object("PauseHomeButton", resume), Object("ProgressBar")}},
        {18, "Snail/MinusOne", OfObject("SnailPicture"), {Object("ProgressBar"), Object("NumberContainer")}},
        // The lives: the heart and, beside it, its 999+ as drawn, one target over each.
        {22, "TopContainer/AnswerZero", lives, {Object("ProgressBar")}},
        {47, "AnswerContainer/AnswerZero", OfWord("ThirdAnswer", "0"), {Word("ThirdAnswer", "O")}},
        {51,
         "Question/AnswerZero",
         OfWord("Question", "worm"),
         {Word("Question", "hides"), Word("Question", "A ")}},
        {53,
         "Question/AnswerZero",
         OfWord("Question", "O"),
         {Word("Question", "ops"), Word("Question", "The")}},
        // The owl's spot is the box its row gives (the forest is drawn anew by its own level's work).
        {57,
         "AnswerContainer/MinusOne",
         OfObject("AnswerContainer/MinusOne"),
         {Object("MinusTwo"), Object("MinusThree")}},
        {58,
         "PauseHomeButton/MinusOne",
         OfObject("PauseHomeButton"),
         {Object("NumberContainer"), Object("AnswerZero[0]")}},
        {68,
         "NumberContainer/MinusOne",
         OfObject("NumberBorder"),
         {Object("PauseHomeButton", resume), Object("ProgressBar")}},
        {69,
         "SolutionText/AnswerZero",
         OfWord("SolutionText", ""),
         {Object("HintPopUp/Panel/CloseButton")},
         "wait 0.6\ntap HintButton\nwait 0.6"},
        // The notice pops up after a second and shows for about one and a half.
        {77,
         "CheckPoint/AnswerZero",
         ribbon,
         {PartOf("ThirdAnswer", {0.45f, -0.4f}), PartOf("FourAnswer", {-0.45f, -0.4f})},
         "wait 1.2"},
    };
}

// Just outside each side of what the target points at, 4 canvas units away.
std::vector<Spot> Beside(const BoxFinder& thing) {
    constexpr float kMargin = 4;
    const auto side = [thing](const char* name, Vec2 direction) {
        return Spot{
            std::string("just ") + name, [=](GameHarness& h) {
                const Box box = thing(h);
                const Vec2 half = (box.high - box.low) * 0.5f;
                const float margin = kMargin * h.runtime->display().Scale();
                return box.Centre() + Vec2{direction.x * (half.x + margin), direction.y * (half.y + margin)};
            }};
    };
    return {side("left of it", {-1, 0}), side("right of it", {1, 0}), side("above it", {0, 1}),
            side("below it", {0, -1})};
}

void TapAt(GameHarness& h, Vec2 screen) {
    h.runtime->PointerDown(screen);
    h.runtime->Step(1.0f / 60);
    h.runtime->PointerUp(screen);
    h.runtime->Step(1.0f / 60);
}

struct Screen {
    int width, height;
    float questionSize;  // 0: as the scene sets it
};

void ExpectTargetsAlone(const Screen& screen) {
    GameHarness h("", "", screen.width, screen.height);
    h.StartGame();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.target);
        const auto stage = [&] {
            h.Run("goto " + std::to_string(c.level));
            if (screen.questionSize > 0) h.game()._question->fontSize = screen.questionSize;
            h.Run(c.prepare);
        };
        std::vector<Spot> spots = c.neighbours;
        for (Spot& spot : Beside(c.thing)) spots.push_back(std::move(spot));
        for (const Spot& spot : spots) {
            SCOPED_TRACE(spot.what);
            stage();
            TapAt(h, spot.at(h));
            h.Run("wait 1");
            EXPECT_EQ(h.game()._currentRound, c.level - 1) << "a tap " << spot.what << " won";
            if (!spot.after.empty()) h.Run(spot.after);
        }
        // What it points at wins, at its centre and at both ends.
        for (const float end : {0.0f, -1.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << "a tap on it, " << end << " of the way to its end");
            stage();
            const Box box = c.thing(h);
            const float inside = 3 * h.runtime->display().Scale();
            TapAt(h, box.Centre() + Vec2{end * ((box.high.x - box.low.x) / 2 - inside), 0});
            h.Run("wait 1");
            EXPECT_EQ(h.game()._currentRound, c.level) << "it did not win";
        }
    }
}

TEST(HiddenTargets, ATapBesideATargetOrOnItsNeighbourNeverWins) { ExpectTargetsAlone({1280, 720, 0}); }

// A phone's window and a larger question (a bigger text size): the word targets follow their words.
TEST(HiddenTargets, AtAPhonesSizeWithALargerQuestionToo) { ExpectTargetsAlone({915, 412, 52}); }

// On every level, a picture that covers part of a shown answer button and takes no input passes a
// tap there to the button.
TEST(HiddenTargets, ATapOnAPictureOverAnAnswerAnswersThatButton) {
    // Clicks of the answers tapped through a picture, heard by listeners of the test's own (they stay
    // until the game sets the answers' listeners again, so one tap may count more than once).
    int clicks = 0;
    GameHarness h("");
    h.StartGame();
    std::vector<int> tried;
    const int levels = static_cast<int>(h.game()._allLevels.size());
    for (int level = 1; level <= levels; ++level) {
        h.Run("goto " + std::to_string(level) + "\nwait 0.6");
        LevelsController& staging = h.staging();
        AnswerButtons& answers = h.game().m_answers;
        // The first place where a picture without input lies over an answer, the winning one first.
        std::optional<std::pair<std::size_t, Vec2>> found;
        const int correct = std::atoi(h.game().CurrentLevel()->correctAnswer.c_str());
        for (std::size_t piece = 0; piece < LevelsController::kPieces && !found; ++piece) {
            engine::GameObject* object = staging._prefabs[piece];
            if (!object || !object->activeInHierarchy() || staging._prefabButtons[piece]->interactable ||
                staging._prefabDragScrip[piece]->enabled())
                continue;
            if (object->parent() != staging._answerContainer) continue;
            const engine::Bounds picture = staging._prefabTransforms[piece]->WorldBounds();
            for (std::size_t n = 0; n < 4; ++n) {
                const std::size_t answer = correct >= 1 && correct <= 4 ? (n + correct - 1) % 4 : n;
                if (!answers._answerObjects[answer]->activeInHierarchy()) continue;
                const engine::Bounds button = answers._answerTransform[answer]->WorldBounds();
                const Vec3 low{std::max(picture.min.x, button.min.x), std::max(picture.min.y, button.min.y),
                               0};
                const Vec3 high{std::min(picture.max.x, button.max.x), std::min(picture.max.y, button.max.y),
                                0};
                if (low.x >= high.x || low.y >= high.y) continue;
                found = {answer, ScreenOf(h, (low + high) * 0.5f)};
                break;
            }
        }
        if (!found) continue;
        SCOPED_TRACE(testing::Message() << "level " << level << ", answer " << found->first + 1);
        tried.push_back(level);
        const int before = clicks;
        answers._answerButton[found->first]->AddListener([&clicks] { ++clicks; });
        TapAt(h, found->second);
        EXPECT_GT(clicks, before) << "the tap on the picture did not reach the answer";
        h.Run("wait 1");
    }
    // The levels the issue names are among those tried.
    for (int level : {2, 3, 12, 32, 90})
        EXPECT_NE(std::find(tried.begin(), tried.end(), level), tried.end()) << "level " << level;
}

}  // namespace
