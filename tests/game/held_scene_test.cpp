// A won level's scene stays in sight as it was last drawn while the level leaves, fading out, though
// its group is switched off at once; a level without a scene of its own holds nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/GameController.h"
#include "screens/HeldScene.h"
#include "screens/UIController.h"
#include "tests/support/GameHarness.h"

using engine::render::DrawItem;
using engine::render::DrawKind;
using testing_support::GameHarness;

namespace {

// The sprites of level 10's scene in the frame drawn now.
std::vector<DrawItem> SceneSprites(GameHarness& h) {
    std::vector<DrawItem> sprites;
    for (const DrawItem& item : h.runtime->BuildDrawList().items)
        if (item.kind == DrawKind::Sprite && item.sprite->path.find("group/level10_") != std::string::npos)
            sprites.push_back(item);
    return sprites;
}

float Area(const std::vector<DrawItem>& items) {
    float area = 0;
    for (const DrawItem& item : items) area += item.rect.w * item.rect.h;
    return area;
}

class HeldSceneTest : public testing::Test {
  protected:
    HeldSceneTest() : h("") {
        h.StartGame();
        h.Run("goto 10\nwait 0.7\ndrag flame to alpaga\nwait 0.1");
    }
    const HeldScene& held() { return *h.ui().m_heldScene; }

    GameHarness h;
};

TEST_F(HeldSceneTest, TheWonSceneIsDrawnAsItWasThenFadesAndIsGoneBeforeTheNextLevel) {
    const std::vector<DrawItem> lit = SceneSprites(h);
    ASSERT_FALSE(lit.empty());
    h.Run("tap alpaga\nexpect sound nextLevelSound\nexpect Level10 inactive");
    // The same sprites in the same places, the lantern lit among them, with nothing of the level's
    // own left on: copies, not the scene.
    const std::vector<DrawItem> copies = SceneSprites(h);
    ASSERT_EQ(copies.size(), lit.size());
    for (std::size_t i = 0; i < lit.size(); ++i) {
        SCOPED_TRACE(lit[i].sprite->path);
        EXPECT_EQ(copies[i].sprite, lit[i].sprite);
        EXPECT_NEAR(copies[i].rect.x, lit[i].rect.x, 0.5f);
        EXPECT_NEAR(copies[i].rect.y, lit[i].rect.y, 0.5f);
        EXPECT_NEAR(copies[i].rect.w, lit[i].rect.w, 0.5f);
        EXPECT_EQ(copies[i].color, lit[i].color);
    }
    h.Run("wait 0.2");  // fading and shrinking as the answer area leaves
    const std::vector<DrawItem> fading = SceneSprites(h);
    ASSERT_EQ(fading.size(), lit.size());
    EXPECT_LT(fading[0].color.a, lit[0].color.a);
    EXPECT_GT(fading[0].color.a, 0);
    EXPECT_LT(Area(fading), Area(lit));
    h.Run("wait 0.12\nexpect round 9");  // gone before level 11 is staged, 0.35 s after the win
    EXPECT_TRUE(SceneSprites(h).empty());
    EXPECT_EQ(held().shown(), 0u);
    h.Run("wait 0.4\nexpect round 10");
}

TEST_F(HeldSceneTest, NothingIsHeldForALossOrAPrintedLevelAndAJumpEndsThePicture) {
    h.Run("tap Level10FlameLoseController\nexpect sound errorSound");
    EXPECT_EQ(held().shown(), 0u);
    h.Run("wait 0.8\ndrag flame to alpaga\nwait 0.1\ntap alpaga\nexpect sound nextLevelSound");
    EXPECT_GT(held().shown(), 0u);
    h.Run("goto 12");  // in the middle of the win: the jump replaces it, picture and all
    EXPECT_EQ(held().shown(), 0u);
    EXPECT_TRUE(SceneSprites(h).empty());
    h.Run("wait 0.7");
    // Level 12 is a printed one: its right answer, whichever button it is, holds nothing.
    const int right = std::stoi(h.game().CurrentLevel()->correctAnswer);
    ASSERT_TRUE(right >= 1 && right <= 4);
    h.Run(std::string("tap ") + AnswerButtons::kNames[right - 1] + "\nexpect sound nextLevelSound");
    EXPECT_EQ(held().shown(), 0u);
    // Holding nothing, it has nothing to do each frame: the printed level after, once settled, is a
    // still screen that may sleep.
    h.Run("wait 3");
    EXPECT_GT(h.scene().NextDueTime(), h.scene().time().time);
}

}  // namespace
