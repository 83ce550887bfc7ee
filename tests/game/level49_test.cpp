// Level 49 on the real game: the key through the hedge maze. A hedge stops the key for the rest of
// that drag, sends it back and loses; only an object named "Key" counts at a hedge or the keyhole;
// however fast the finger, the key cannot jump a hedge.
#include "levels/level49/Level49.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

// Right along the bottom, up the fourth column, then down and up again round the dead ends, to the
// cell left of the chest; the last stroke (right, into the chest) is each test's own.
constexpr const char* kThroughTheMaze =
    "dragby Key 4.8 0\ndragby Key 0 2.97\ndragby Key 1.6 0\ndragby Key 0 -1.49\n"
    "dragby Key 1.6 0\ndragby Key 0 -1.49\ndragby Key 3.2 0\ndragby Key 0 2.97";

class Level49Test : public testing::Test {
  protected:
    Level49Test() : h("") {
        h.StartGame();
        h.Run("goto 49\nwait 0.7");
    }

    Level49KeyController& key() { return *h.Find("Key").GetComponent<Level49KeyController>(); }
    engine::Vec3 At(const std::string& name) { return h.Find(name).transform().position(); }
    void ExpectAtEntrance() {
        EXPECT_TRUE(h.Find("Key").activeSelf());
        EXPECT_EQ(At("Key"), At("keyRef"));
    }
    // A collider of another name, like the key's, dropped at a world point.
    engine::GameObject& Stone(engine::Vec3 at) {
        engine::GameObject& stone = h.scene().CreateObject("Stone", &h.Find("Level49"));
        stone.AddComponent<engine::BoxCollider2D>().size = {0.75f, 0.75f};
        stone.transform().SetPosition(at);
        return stone;
    }

    GameHarness h;
};

TEST_F(Level49Test, TheKeyRoundTheHedgesIntoTheKeyholeWins) {
    ExpectAtEntrance();
    h.Run(kThroughTheMaze);
    h.Run("expect LostLife inactive\nexpect round 48");
    EXPECT_FALSE(key().canDrag);  // the finger was lifted
    h.Run("dragby Key 1.6 0\nexpect sound nextLevelSound\nexpect Level49 inactive\nwait 1\nexpect round 49");
}

TEST_F(Level49Test, AHedgeSendsTheKeyBackLosesAndTheKeyIgnoresTheRestOfThatDrag) {
    const struct {
        const char* what;
        const char* touch;  // presses the key and leaves the finger down on a hedge
    } hedges[] = {
        {"the hedge over the entrance lane", "press Key\nmoveto Level49WallController[4]\nframes 30"},
        {"the top hedge", "press Key\nmoveto Level49WallController[0]\nframes 40"},
        {"the outer left hedge", "press Key\nmoveto Level49WallController[2]\nframes 30"},
    };
    for (const auto& hedge : hedges) {
        SCOPED_TRACE(hedge.what);
        h.Run(hedge.touch);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 48");
        ExpectAtEntrance();
        EXPECT_FALSE(key().canDrag);
        h.Run("moveto Level49HoleController\nframes 30");  // the finger goes on, the key stays
        ExpectAtEntrance();
        h.Run("release\nwait 0.8");
        ExpectAtEntrance();
    }
    h.Run(kThroughTheMaze);
    h.Run("dragby Key 1.6 0\nexpect sound nextLevelSound");
}

TEST_F(Level49Test, AFingerJumpingStraightToTheChestDrawsTheKeyIntoTheFirstHedge) {
    // The pointer leaps across the whole maze in one frame; the key follows on its own pace.
    h.Run("press Key\nmoveto Level49HoleController\nframes 30\nrelease");
    h.Run("expect sound errorSound\nexpect LostLife active");
    ExpectAtEntrance();
}

TEST_F(Level49Test, OnlyTheKeyCountsAtAHedgeOrTheKeyhole) {
    Stone(At("Level49HoleController"));
    Stone(At("Level49WallController[4]"));
    h.Run("frames 10\nexpect LostLife inactive\nexpect round 48");
    ExpectAtEntrance();
}

TEST_F(Level49Test, WhileThePlayFlagIsOffTheKeyCannotBeDraggedAndTheKeyholeDoesNotWin) {
    auto& controller = *h.Find("Level49").GetComponent<Level49Controller>();
    controller.stop();
    h.Run("dragby Key 0 2");
    ExpectAtEntrance();
    h.Find("Key").transform().SetPosition(At("Level49HoleController"));
    h.Run("frames 5\nexpect round 48\nexpect LostLife inactive");
}

}  // namespace
