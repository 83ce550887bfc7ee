// Level 28 on the real game: seven balloons under the word RED written in blue; the three blue ones
// (id 1) popped win, the third at once; any other balloon loses and brings every balloon back with
// none counted.
#include "levels/level28/Level28.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

constexpr int kBalloons = 7;

class Level28Test : public testing::Test {
  protected:
    Level28Test() : h("") {
        h.StartGame();
        h.Run("goto 28\nwait 0.7");
    }

    Level28Controller& controller() { return *h.Find("Level28").GetComponent<Level28Controller>(); }
    Level28BaloonsController& group() { return *controller().baloonsController; }
    engine::GameObject& Balloon(int i) { return h.Find("baloons" + std::to_string(i)); }
    void Tap(int i) { h.Run("tap baloons" + std::to_string(i)); }
    void ExpectAllBack() {
        EXPECT_EQ(group().popped(), 0);
        for (int i = 0; i < kBalloons; ++i) EXPECT_TRUE(Balloon(i).activeSelf()) << i;
    }

    GameHarness h;
};

// The art and the ids must agree: a blue balloon with the wrong id makes the level unwinnable.
TEST_F(Level28Test, ExactlyTheThreeBlueBalloonsAreTheOnesToPop) {
    int toPop = 0;
    for (int i = 0; i < kBalloons; ++i) {
        const auto& balloon = *Balloon(i).GetComponent<Level28BaloonController>();
        EXPECT_EQ(balloon.baloon, &Balloon(i));
        if (balloon.id == Level28BaloonController::kToPop) {
            ++toPop;
            EXPECT_NE(Balloon(i).GetComponent<engine::SpriteRenderer>()->sprite->path.find("blue"),
                      std::string::npos)
                << i;
        }
    }
    EXPECT_EQ(toPop, 3);
    EXPECT_EQ(group().baloons.size(), static_cast<std::size_t>(kBalloons));
}

TEST_F(Level28Test, AWrongBalloonAfterAnyNumberOfRightOnesLosesAndBringsEveryBalloonBack) {
    const struct {
        const char* what;
        std::vector<int> taps;
    } losses[] = {
        {"red first", {0}},
        {"one blue, then green", {1, 2}},
        {"two blue, then red", {1, 4, 3}},
        {"two blue, then yellow", {6, 1, 5}},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        for (int i : loss.taps) Tap(i);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 27");
        EXPECT_TRUE(controller().canPlay());
        ExpectAllBack();
        h.Run("wait 0.8");
    }
    // The count started again: two blue ones after the losses are not yet a win.
    Tap(4);
    Tap(6);
    h.Run("expect WinLevel inactive");
    EXPECT_EQ(group().popped(), 2);
    Tap(1);
    h.Run("expect sound nextLevelSound");
    // The third is hidden right after the report, and stays so until the level is staged again.
    EXPECT_FALSE(Balloon(1).activeSelf());
}

TEST_F(Level28Test, AWonLevelHoldsUntilItIsPlayedAgainThenStartsWithEveryBalloon) {
    Tap(1);
    Tap(4);
    Tap(6);
    h.Run("expect sound nextLevelSound\nwait 1\nexpect round 28");
    EXPECT_FALSE(controller().canPlay());
    h.Run("goto 28\nwait 0.5");
    EXPECT_TRUE(controller().canPlay());
    ExpectAllBack();
}

TEST_F(Level28Test, WhileThePlayFlagIsOffNoBalloonPopsOrLoses) {
    controller().stop();
    for (int i = 0; i < kBalloons; ++i) Tap(i);
    h.Run("expect LostLife inactive\nexpect WinLevel inactive");
    ExpectAllBack();
}

}  // namespace
