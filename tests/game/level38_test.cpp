// Level 38 on the real game: red, yellow, green (paints 0, 1, 2) dropped on the traffic light in
// that order light its lamps, and the win comes one second after the green. Every pot goes home
// when let go, whatever happens.
#include "levels/level38/Level38.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

// The pots in hierarchy order, by paint number: paint[0] green, [1] blue, [2] yellow, [3] red,
// [4] purple.
std::string Pot(int index) {
    static const int kPotOfPaint[] = {3, 2, 0, 1, 4};
    return "paint[" + std::to_string(kPotOfPaint[index]) + "]";
}
std::string Drop(int index) { return "drag " + Pot(index) + " to picture\n"; }

class Level38Test : public testing::Test {
  protected:
    Level38Test() : h("") {
        h.StartGame();
        h.Run("goto 38\nwait 0.7");
    }

    Level38PaintsController& paints() {
        return *h.Find("Level38").GetComponent<Level38Controller>()->paintsController;
    }
    void ExpectPotsHome() {
        for (const Level38PaintController* pot : paints().paints)
            EXPECT_EQ(pot->paint->transform().position(), pot->paintRef->transform().position())
                << pot->index;
    }
    void ExpectLit(const std::vector<bool>& lit) {
        for (std::size_t i = 0; i < lit.size(); ++i)
            EXPECT_EQ(Get("colors" + std::to_string(i)).activeSelf(), lit[i]) << "lamp " << i;
    }

    // Names are looked up inside the level's group: several levels have a `text`, a `paint`...
    engine::GameObject& Get(const std::string& name) { return h.Find("Level38/" + name); }

    GameHarness h;
};

TEST_F(Level38Test, ThePotsInOrderLightTheLampsOneByOneAndTheWinComesASecondAfterTheGreen) {
    h.Run(Drop(0));
    ExpectLit({true, false, false});
    h.Run(Drop(1));
    ExpectLit({true, true, false});
    h.Run(Drop(2));
    ExpectLit({true, true, true});
    ExpectPotsHome();
    EXPECT_EQ(paints().applied(), "012");
    h.Run("wait 0.9\nexpect WinLevel inactive\nexpect round 37");
    h.Run("wait 0.2\nexpect sound nextLevelSound\nexpect WinLevel active\nwait 1\nexpect round 38");
}

TEST_F(Level38Test, APotOutOfOrderOrOfAWrongColourOrBesideTheLightLosesAndEveryPotGoesHome) {
    const struct {
        const char* what;
        std::string script;
    } losses[] = {
        {"yellow first", Drop(1)},
        {"green first", Drop(2)},
        {"red twice", Drop(0) + Drop(0)},
        {"red, then green", Drop(0) + Drop(2)},
        {"blue", Drop(3)},
        {"purple after red and yellow", Drop(0) + Drop(1) + Drop(4)},
        {"red let go beside the light", "dragby " + Pot(0) + " 0 2\n"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        h.Run(loss.script);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 37");
        ExpectLit({false, false, false});
        EXPECT_EQ(paints().applied(), "");
        ExpectPotsHome();
        h.Run("wait 0.8");
    }
    h.Run(Drop(0) + Drop(1) + Drop(2) + "wait 1.1\nexpect sound nextLevelSound");
}

// In the second between the green and the win: a red, yellow or green pot only goes home and the
// win still comes, once; a wrong colour loses and calls the pending win off.
TEST_F(Level38Test, APotDroppedWhileTheWinIsPending) {
    h.Run(Drop(0) + Drop(1) + Drop(2) + "wait 0.3\n" + Drop(1) + Drop(0));
    h.Run("expect LostLife inactive");
    ExpectPotsHome();
    EXPECT_EQ(paints().applied(), "012");
    h.Run(
        "wait 0.8\nexpect sound nextLevelSound\nwait 1\nexpect round 38\nwait 2\nexpect round 38\nexpect "
        "LostLife inactive");

    h.Run("goto 38\nwait 0.7");
    h.Run(Drop(0) + Drop(1) + Drop(2) + "wait 0.3\n" + Drop(4));
    h.Run("expect LostLife active");
    EXPECT_FALSE(paints().IsInvoking());
    h.Run("wait 1.5\nexpect WinLevel inactive\nexpect round 37");
    ExpectLit({false, false, false});
}

}  // namespace
