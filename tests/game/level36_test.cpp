// Level 36 on the real game: both batteries into the shaver send it gliding off the word HELLO;
// the word dropped in Grandpa's speech bubble wins. The shaver's glide is checked frame by frame,
// and a loss mid-glide must leave it home and still.
#include "levels/level36/Level36.h"

#include <gtest/gtest.h>

#include <string>

#include "levels/protocol/Tint.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level36Test : public testing::Test {
  protected:
    Level36Test() : h("") {
        h.StartGame();
        h.Run("goto 36\nwait 0.7");
    }

    Level36Controller& controller() { return *h.Find("Level36").GetComponent<Level36Controller>(); }
    Level36RazorController& razor() { return *controller().razorController; }
    engine::Vec3 At(const std::string& name) { return Get(name).transform().position(); }
    float RazorX() { return Get("RazorTrack/razor").transform().localPosition.x; }
    // No battery in, both on their markers, the shaver home and still, the word on its marker.
    void ExpectAtStart() {
        for (const char* i : {"[0]", "[1]"}) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Get(std::string("battery") + i).activeSelf());
            EXPECT_EQ(At(std::string("battery") + i), At(std::string("batteryRef") + i));
            EXPECT_FALSE(levels::ShownByTint(h.Find(std::string("razor/finalBattery") + i)));
        }
        EXPECT_EQ(controller().batteriesController->count(), 0);
        EXPECT_EQ(At("RazorTrack/razor"), At("razorRef"));
        EXPECT_FALSE(razor().isMoving());
        EXPECT_FALSE(Get("scratch").activeSelf());
        EXPECT_TRUE(Get("text").activeSelf());
        EXPECT_EQ(At("text"), At("textRef"));
    }
    // The console picks among active objects: the blue battery first keeps the orange one [0].
    void LoadBoth() { h.Run("drag battery[1] to finalBattery[1]\ndrag battery[0] to finalBattery[0]"); }

    // Names are looked up inside the level's group: several levels have a `text`, a `paint`...
    engine::GameObject& Get(const std::string& name) { return h.Find("Level36/" + name); }

    GameHarness h;
};

TEST_F(Level36Test, OneBatteryLeavesTheShaverStillTheSecondStartsItWhicheverCameFirst) {
    const struct {
        const char* first;
        const char* second;
    } orders[] = {
        {"drag battery[0] to finalBattery[0]",
         "drag battery[0] to finalBattery[1]"},  // the blue one is [0] by then
        {"drag battery[1] to finalBattery[1]", "drag battery[0] to finalBattery[0]"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.first);
        h.Run(order.first);
        h.Run("wait 0.5");
        EXPECT_EQ(controller().batteriesController->count(), 1);
        EXPECT_FALSE(razor().isMoving());
        EXPECT_EQ(At("RazorTrack/razor"), At("razorRef"));
        h.Run(order.second);
        EXPECT_TRUE(razor().isMoving());
        EXPECT_TRUE(Get("scratch").activeSelf());
        EXPECT_TRUE(levels::ShownByTint(h.Find("razor/finalBattery[0]")));
        EXPECT_TRUE(levels::ShownByTint(h.Find("razor/finalBattery[1]")));
        h.Run(
            "tap PauseHomeButton\nwait 0.3\ntap ResumeButton\nwait 0.3");  // staged afresh for the next order
        ExpectAtStart();
    }
}

TEST_F(Level36Test, TheShaverSlowsAsItNearsTheEndAndStopsOncePastIt) {
    LoadBoth();
    float x = RazorX();
    float step = 1e9f;
    int frames = 0;
    while (razor().isMoving() && frames < 600) {
        h.Run("frames 1");
        const float moved = RazorX() - x;
        EXPECT_GT(moved, 0);
        EXPECT_LE(moved, step + 1e-6f);  // never faster than the frame before
        step = moved;
        x = RazorX();
        ++frames;
    }
    EXPECT_FALSE(razor().isMoving());
    EXPECT_GT(x, Level36RazorController::kArrivedX);
    EXPECT_LE(x, Level36RazorController::kEndX);
    h.Run("wait 1");
    EXPECT_EQ(RazorX(), x);  // at rest
    EXPECT_TRUE(Get("scratch").activeSelf());
    h.Run("expect LostLife inactive\nexpect round 35");  // the shaver reports nothing
}

TEST_F(Level36Test, TheWordUnderTheShaverCannotBeTakenUntilTheShaverHasGone) {
    h.Run("drag text to finalText\nwait 0.2\nexpect LostLife inactive\nexpect round 35");
    EXPECT_EQ(At("text"), At("textRef"));
    LoadBoth();
    h.Run(
        "wait 1.5\ndrag text to finalText\nexpect sound nextLevelSound\nexpect Level36 inactive\nwait "
        "1\nexpect round 36");
}

TEST_F(Level36Test, EveryLossStagesTheLevelAfreshAndALossMidGlideLeavesTheShaverHomeAndStill) {
    const struct {
        const char* what;
        const char* script;
    } losses[] = {
        {"a battery let go beside the shaver", "dragby battery[0] -2 0"},
        {"the orange battery in the blue slot", "drag battery[0] to finalBattery[1]"},
        {"one battery in, the other dropped on the floor",
         "drag battery[1] to finalBattery[1]\ndragby battery[0] 0 -3"},
        {"the word let go beside the bubble",
         "drag battery[1] to finalBattery[1]\ndrag battery[0] to finalBattery[0]\nwait 1.5\ndragby text 0 "
         "2.5"},
        {"the word dropped on Grandpa while the shaver glides",
         "drag battery[1] to finalBattery[1]\ndrag battery[0] to finalBattery[0]\nwait 0.25\ndrag text to "
         "Grandpa"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        h.Run(loss.script);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 35");
        EXPECT_TRUE(controller().canPlay());
        ExpectAtStart();
        h.Run("wait 1.5");  // a glide carried over would have moved the shaver by now
        ExpectAtStart();
    }
    LoadBoth();
    h.Run("wait 1.5\ndrag text to finalText\nexpect sound nextLevelSound");
}

}  // namespace
