// Level 34 on the real game: drag each fruit from the branch into the box with its picture. A
// dragged fruit never goes below the boxes' rims; a fruit let go anywhere but its own box loses
// and every fruit goes back; the last fruit in wins, in whatever order they were put away.
#include "levels/level34/Level34.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level34Test : public testing::Test {
  protected:
    Level34Test() : h("") {
        h.StartGame();
        h.Run("goto 34\nwait 0.7");
    }

    Level34Controller& controller() { return *h.Find("Level34").GetComponent<Level34Controller>(); }
    Level34FruitsController& fruits() { return *h.Find("Level34").GetComponent<Level34FruitsController>(); }
    engine::Vec3 At(const std::string& name) { return h.Find(name).transform().position(); }
    float Alpha(const std::string& name) {
        return h.Find(name).GetComponent<engine::SpriteRenderer>()->color.a;
    }
    static std::string Fruit(int i) { return "fruits" + std::to_string(i); }
    static std::string Ref(int i) { return "fruitRef[" + std::to_string(i) + "]"; }
    static std::string InBox(int i) { return "fruitRefFinal[" + std::to_string(i) + "]"; }
    // Every fruit on the branch on its marker, every box empty, nothing counted.
    void ExpectAtStart() {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(Fruit(i));
            EXPECT_TRUE(h.Find(Fruit(i)).activeInHierarchy());
            EXPECT_EQ(At(Fruit(i)), At(Ref(i)));
            EXPECT_EQ(Alpha(InBox(i)), 0);
        }
        EXPECT_EQ(fruits().count(), 0);
    }
    void PutAway(int i) { h.Run("drag " + Fruit(i) + " to boxes" + std::to_string(i)); }

    GameHarness h;
};

TEST_F(Level34Test, ADraggedFruitStopsAtTheRimsAndSlidesAlongThemWhileThePointerGoesLower) {
    h.Run("press fruits0\nmoveto boxes1");  // the pointer well down inside the banana box
    EXPECT_NEAR(At("fruits0").x, At("boxes1").x, 1e-3);
    EXPECT_FLOAT_EQ(At("fruits0").y, Level34FruitController::kFloorY);
    h.Run("moveto boxes2");  // along the floor to the next box
    EXPECT_NEAR(At("fruits0").x, At("boxes2").x, 1e-3);
    EXPECT_FLOAT_EQ(At("fruits0").y, Level34FruitController::kFloorY);
    h.Run("moveto fruitRef[2]");  // above the floor it follows the pointer again
    EXPECT_NEAR(At("fruits0").y, At("fruitRef[2]").y, 1e-3);
    h.Run("release\nexpect sound errorSound");  // let go on the branch: not in a box
    ExpectAtStart();
}

TEST_F(Level34Test, EveryWrongDropPutsEveryFruitBackAtOnceAndTheLevelIsWonRightAfter) {
    const struct {
        const char* what;
        const char* script;
    } losses[] = {
        {"let go between two boxes", "dragby fruits0 -2.3 -2"},
        {"let go above the boxes", "dragby fruits1 0 0.6"},
        {"the apple in the banana box below it", "dragby fruits0 0 -3"},
        {"the banana in the apple box", "drag fruits1 to boxes0"},
        {"one put away, then the pear in the banana box", "drag fruits0 to boxes0\ndrag fruits2 to boxes1"},
        {"two put away, then the last in the wrong box",
         "drag fruits0 to boxes0\ndrag fruits2 to boxes2\n"
         "drag fruits1 to boxes0"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        h.Run(loss.script);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 33");
        EXPECT_TRUE(controller().canPlay());  // staged again inside the report
        ExpectAtStart();
        h.Run("wait 0.8");  // the delayed "play" changes nothing to see
        ExpectAtStart();
    }
    PutAway(0);
    PutAway(1);
    PutAway(2);
    h.Run("expect sound nextLevelSound\nwait 1\nexpect round 34");
}

TEST_F(Level34Test, TheLastFruitInWinsWhateverTheOrderAndNoEarlierOne) {
    const std::array<std::array<int, 3>, 6> orders{
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        h.Run("goto 34\nwait 0.7");
        PutAway(order[0]);
        PutAway(order[1]);
        EXPECT_EQ(fruits().count(), 2);
        EXPECT_EQ(Alpha(InBox(order[1])), 1);
        h.Run("expect round 33\nexpect LostLife inactive\nexpect WinLevel inactive");
        PutAway(order[2]);
        h.Run("expect sound nextLevelSound\nexpect Level34 inactive");
        // The win took the group off inside the report: the last fruit is left for the next staging.
        EXPECT_EQ(Alpha(InBox(order[2])), 0);
        h.Run("wait 1\nexpect round 34");
    }
}

TEST_F(Level34Test, AWinHoldsTheLevelUntilItIsPlayedAgainThenItStartsAfresh) {
    PutAway(0);
    PutAway(1);
    PutAway(2);
    h.Run("wait 1\nexpect round 34");
    EXPECT_FALSE(controller().canPlay());
    EXPECT_FALSE(h.Find("Level34").activeSelf());
    h.Run("goto 34\nwait 0.1");
    EXPECT_TRUE(controller().canPlay());
    ExpectAtStart();
}

TEST_F(Level34Test, WhileThePlayFlagIsOffNoFruitMovesAndNothingIsJudged) {
    controller().stop();
    h.Run("drag fruits0 to boxes0\ndrag fruits1 to boxes2\nexpect LostLife inactive\nexpect round 33");
    ExpectAtStart();
    controller().play();
    PutAway(0);
    EXPECT_EQ(fruits().count(), 1);
}

TEST_F(Level34Test, TwoLossesInQuickSuccessionLeaveTheLevelPlayableThroughBothDelayedPlays) {
    h.Run("dragby fruits0 0 1\nwait 0.2\ndrag fruits1 to boxes2\nexpect sound errorSound");
    EXPECT_TRUE(controller().canPlay());
    PutAway(0);
    h.Run("wait 0.6");  // both delayed "play" calls fall due with one fruit put away
    EXPECT_EQ(fruits().count(), 1);
    EXPECT_EQ(Alpha(InBox(0)), 1);
    PutAway(1);
    PutAway(2);
    h.Run("expect sound nextLevelSound");
}

TEST_F(Level34Test, AFruitAtAnotherDepthThanItsBoxMissesItEvenOverIt) {
    engine::Vec3 at = At("fruits0");
    at.z = 0.5f;  // the drag keeps this depth
    h.Find("fruits0").transform().SetPosition(at);
    PutAway(0);
    h.Run("expect sound errorSound\nexpect LostLife active");
    ExpectAtStart();  // the reset puts it back at its marker's depth too
    PutAway(0);
    EXPECT_EQ(fruits().count(), 1);
}

TEST_F(Level34Test, ThePauseAndHintPopUpsTakeTheSceneOffAndStageItAfresh) {
    const struct {
        const char* open;
        const char* close;
    } popUps[] = {
        {"tap PauseHomeButton", "tap ResumeButton"},
        {"tap HintButton", "tap HintPopUp/Panel/CloseButton"},
    };
    for (const auto& popUp : popUps) {
        SCOPED_TRACE(popUp.open);
        PutAway(2);
        PutAway(1);
        h.Run(std::string(popUp.open) + "\nwait 0.3\nexpect Level34 inactive");
        h.Run(std::string(popUp.close) + "\nwait 0.4\nexpect Level34 active\nexpect PopUpParent inactive");
        ExpectAtStart();
    }
    PutAway(0);
    PutAway(1);
    PutAway(2);
    h.Run("expect sound nextLevelSound\nwait 1\nexpect round 34");
}

}  // namespace
