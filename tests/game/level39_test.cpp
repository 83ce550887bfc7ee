// Level 39 on the real game: the coin dropped in the sweet machine's slot opens the tray with a
// lollipop (tapping it wins) and lights the screen 2 s later. Every loss puts the coin back on its
// marker, shuts the tray and leaves the screen dark, with nothing left due to light it.
#include "levels/level39/Level39.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level39Test : public testing::Test {
  protected:
    Level39Test() : h("") {
        h.StartGame();
        h.Run("goto 39\nwait 0.7");
    }

    Level45Controller& controller() { return *h.Find("Level39").GetComponent<Level45Controller>(); }
    Level45RectRightController& tray() { return *controller().rectRightController; }
    engine::Vec3 At(const std::string& name) { return h.Find(name).transform().position(); }
    bool Active(const std::string& name) { return h.Find(name).activeSelf(); }
    void ExpectAtStart() {
        EXPECT_TRUE(Active("touch"));
        EXPECT_EQ(At("touch"), At("touchRef"));
        EXPECT_FALSE(Active("rectRight"));
        EXPECT_FALSE(Active("rectLeft"));
        EXPECT_FALSE(tray().IsInvoking());
    }

    GameHarness h;
};

TEST_F(Level39Test, TheCoinInTheSlotOpensTheTrayAtOnceAndLightsTheScreenTwoSecondsLater) {
    ExpectAtStart();
    h.Run("drag touch to here");
    EXPECT_FALSE(Active("touch"));
    EXPECT_TRUE(Active("rectRight"));
    EXPECT_FALSE(Active("rectLeft"));
    h.Run("wait 1.9");
    EXPECT_FALSE(Active("rectLeft"));
    h.Run("wait 0.15\nexpect LostLife inactive\nexpect WinLevel inactive\nexpect round 38");
    EXPECT_TRUE(Active("rectLeft"));

    // Both lines read on the lit screen, drawn above it and above the coin carried past it.
    const auto* line1 = h.Find("textMesh1").GetComponent<engine::WorldText>();
    const auto* line2 = h.Find("textMesh2").GetComponent<engine::WorldText>();
    const int screenOrder = h.Find("rectLeft").GetComponent<engine::SpriteRenderer>()->sortingOrder;
    const int coinOrder = h.Find("touch").GetComponent<engine::SpriteRenderer>()->sortingOrder;
    EXPECT_EQ(line1->text, "THANK YOU");
    EXPECT_EQ(line2->text, "ENJOY!");
    for (const auto* line : {line1, line2}) {
        EXPECT_EQ(line->sortingOrder, Level45RectLeftController::kTextOrder);
        EXPECT_GT(line->sortingOrder, screenOrder);
        EXPECT_GT(line->sortingOrder, coinOrder);
    }

    h.Run("tap rectRight\nexpect sound nextLevelSound\nexpect Level39 inactive\nwait 1\nexpect round 39");
}

TEST_F(Level39Test, TheLollipopWinsBeforeTheScreenLightsToo) {
    h.Run("drag touch to here\ntap rectRight\nexpect sound nextLevelSound\nwait 1\nexpect round 39");
}

// The slot's sprite is 1.3 units across; the coin is judged by its centre.
TEST_F(Level39Test, TheCoinGoesInOnlyWithItsCentreInsideTheSlotsBox) {
    const engine::Vec3 slot = At("here");
    const engine::Vec3 start = At("touchRef");
    const struct {
        float dx, dy;
        bool in;
    } drops[] = {
        {0, 0, true},      {0.58f, 0, true},   {-0.58f, 0.58f, true}, {0, -0.58f, true},
        {0.72f, 0, false}, {-0.72f, 0, false}, {0, 0.72f, false},     {0.5f, -0.75f, false},
    };
    for (const auto& drop : drops) {
        SCOPED_TRACE(testing::Message() << "let go at the slot + (" << drop.dx << ", " << drop.dy << ")");
        h.Run("dragby touch " + std::to_string(slot.x + drop.dx - start.x) + " " +
              std::to_string(slot.y + drop.dy - start.y));
        EXPECT_EQ(Active("rectRight"), drop.in);
        EXPECT_EQ(Active("touch"), !drop.in);
        if (drop.in) {
            h.Run("expect LostLife inactive\nexpect round 38");
            controller().rectRightController->reset();
            controller().touchController->reset();
        } else {
            h.Run("expect sound errorSound\nexpect LostLife active\nwait 0.8");
            ExpectAtStart();
        }
    }
}

TEST_F(Level39Test, EveryLossStagesTheLevelAfreshAndTheScreenDueBeforeItNeverLights) {
    const struct {
        const char* what;
        const char* script;
    } losses[] = {
        {"the coin let go on the floor", "dragby touch 2 -1"},
        {"the coin let go on a button", "drag touch to Level45ErrorController[0]"},
        {"the coin let go on the shut tray", "dragby touch 7.55 -0.85"},
        {"the red button before paying", "tap Level45ErrorController[0]"},
        {"the blue button pressed and let go far away",
         "press Level45ErrorController[1]\nmoveto touchRef\nrelease"},
        {"a button with the tray open", "drag touch to here\nwait 1.5\ntap Level45ErrorController[1]"},
        {"a button with the screen lit", "drag touch to here\nwait 2.2\ntap Level45ErrorController[0]"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        h.Run(loss.script);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 38");
        EXPECT_TRUE(controller().canPlay());
        ExpectAtStart();
        h.Run("wait 2.5");
        ExpectAtStart();
    }
    h.Run("drag touch to here\ntap rectRight\nexpect sound nextLevelSound");
}

// The coin in, a loss 1.5 s later, the coin in again at once: the screen lights 2 s after the
// second drop, not at the time the first one had set.
TEST_F(Level39Test, TheTrayOpenedAgainAfterALossCountsItsTwoSecondsAfresh) {
    h.Run("drag touch to here\nwait 1.5\ntap Level45ErrorController[0]\nexpect LostLife active");
    h.Run("drag touch to here\nwait 1.9");
    EXPECT_FALSE(Active("rectLeft"));
    h.Run("wait 0.15");
    EXPECT_TRUE(Active("rectLeft"));
}

TEST_F(Level39Test, ShuttingTheTrayCallsOffTheScreenStillDue) {
    h.Run("drag touch to here\nwait 0.5");
    ASSERT_TRUE(tray().IsInvoking());
    tray().reset();
    EXPECT_FALSE(tray().IsInvoking());
    EXPECT_FALSE(Active("rectRight"));
    h.Run("wait 2");
    EXPECT_FALSE(Active("rectLeft"));
}

TEST_F(Level39Test, WhileThePlayFlagIsOffNeitherCoinNorButtonsNorLollipopReact) {
    h.Run("drag touch to here");
    controller().stop();
    h.Run(
        "tap rectRight\ntap Level45ErrorController[0]\nexpect LostLife inactive\nexpect WinLevel "
        "inactive\nexpect round 38");
    controller().play();
    controller().touchController->reset();
    controller().stop();
    h.Run("press touch\nmoveto here");
    EXPECT_EQ(At("touch"), At("touchRef"));
    controller().play();
    // Let go where it lies, on the stool: the coin never reached the slot, a loss.
    h.Run("release\nexpect sound errorSound\nexpect LostLife active");
    ExpectAtStart();
    h.Run("drag touch to here\ntap rectRight\nexpect sound nextLevelSound");
}

}  // namespace
