// Level 11 on the real game: four vegetables buried with only their leaves showing; a swipe up
// pulls one out, and once it is up the carrot wins and any other loses. A loss buries every
// vegetable again at once; a pop-up opened mid-rise takes the scene off and nothing reports.
#include "levels/level11/Level11.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level11Test : public testing::Test {
  protected:
    Level11Test() : h("") {
        h.StartGame();
        h.Run("goto 11\nwait 0.7");
    }

    Level11Controller& controller() { return *h.Find("Level11").GetComponent<Level11Controller>(); }
    Level11DragVegetable& vegetable(int i) {
        return *controller().vegetables.at(static_cast<std::size_t>(i));
    }
    engine::Vec3 At(const std::string& name) { return h.Find(name).transform().position(); }
    void ExpectAllBuried() {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("vegetable " + std::to_string(i));
            EXPECT_FALSE(vegetable(i).isMoving());
            EXPECT_EQ(At("vegetables" + std::to_string(i)), At("vegetableRef[" + std::to_string(i) + "]"));
        }
    }
    void WinWithTheCarrot() {
        h.Run("dragby vegetables2 0 1\nwait 1\nexpect sound nextLevelSound\nwait 1\nexpect round 11");
    }

    GameHarness h;
};

TEST_F(Level11Test, TheCarrotIsTheOneWithTheWinningIdAndEachVegetableStartsOnItsOwnMarker) {
    const int ids[] = {0, 1, Level11DragVegetable::kWinningId, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vegetable(i).id, ids[i]) << i;
        EXPECT_EQ(vegetable(i).vegetable, &h.Find("vegetables" + std::to_string(i)));
        EXPECT_EQ(vegetable(i).vegetableRef, &h.Find("vegetableRef[" + std::to_string(i) + "]"));
    }
    ExpectAllBuried();
}

TEST_F(Level11Test, OnlyARiseOfHalfAUnitStartsTheVegetable) {
    const struct {
        const char* swipe;
        bool starts;
    } swipes[] = {
        {"dragby vegetables2 0 0.45", false},  // not quite far enough up
        {"dragby vegetables2 0 0.55", true},
        {"dragby vegetables2 0 -2", false},
        {"dragby vegetables2 3 0", false},
        {"dragby vegetables2 -3 0.3", false},  // mostly sideways, a little up
        {"dragby vegetables2 2 0.6", true},    // slanting, but up far enough
    };
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(swipe.swipe);
        h.Run(swipe.swipe);
        EXPECT_EQ(vegetable(2).isMoving(), swipe.starts);
        EXPECT_EQ(controller().canPlay(), !swipe.starts);
        if (swipe.starts) {
            // Put the scene back as a fresh staging would, to try the next swipe.
            h.Run("tap PauseHomeButton\nwait 0.3\ntap ResumeButton\nwait 0.3");
            ExpectAllBuried();
        }
    }
    WinWithTheCarrot();
}

TEST_F(Level11Test, TheOutcomeWaitsForTheVegetableToBeUpAndNoOtherVegetableStartsMeanwhile) {
    h.Run("dragby vegetables0 0 1 0.1");
    ASSERT_TRUE(vegetable(0).isMoving());
    h.Run("dragby vegetables2 0 1 0.1\nwait 0.1");  // the carrot does not follow while the onion rises
    EXPECT_FALSE(vegetable(2).isMoving());
    EXPECT_EQ(At("vegetables2"), At("vegetableRef[2]"));
    h.Run("expect LostLife inactive\nexpect round 10");
    EXPECT_GT(At("vegetables0").y, At("vegetableRef[0]").y + 1);
    h.Run("wait 0.7\nexpect sound errorSound\nexpect LostLife active");
    ExpectAllBuried();
    h.Run("wait 0.8");  // the delayed "setInitPos" and "play" change nothing to see
    ExpectAllBuried();
    WinWithTheCarrot();
}

TEST_F(Level11Test, EveryWrongVegetableLosesAndTheCarrotWinsRightAfter) {
    for (const char* wrong : {"vegetables0", "vegetables1", "vegetables3"}) {
        SCOPED_TRACE(wrong);
        h.Run(std::string("dragby ") + wrong + " 0 1\nwait 1\nexpect sound errorSound\nexpect round 10");
        EXPECT_TRUE(controller().canPlay());  // staged again inside the report
        ExpectAllBuried();
    }
    WinWithTheCarrot();
}

TEST_F(Level11Test, WhileThePlayFlagIsOffNoSwipeStartsAVegetable) {
    controller().stop();
    h.Run(
        "dragby vegetables2 0 1\ndragby vegetables0 0 1\nwait 1\nexpect round 10\nexpect LostLife inactive");
    ExpectAllBuried();
    controller().play();
    WinWithTheCarrot();
}

// A vegetable caught mid-rise by a pop-up is buried again and never reports; the pop-up's close
// stages the level afresh.
TEST_F(Level11Test, APopUpOpenedMidRiseBuriesTheVegetableAndNothingIsReported) {
    const struct {
        const char* open;
        const char* close;
    } popUps[] = {
        {"tap PauseHomeButton", "tap ResumeButton"},
        {"tap HintButton", "tap HintPopUp/Panel/CloseButton"},
    };
    for (const auto& popUp : popUps) {
        SCOPED_TRACE(popUp.open);
        h.Run("dragby vegetables3 0 1\nwait 0.2");
        h.Run(std::string(popUp.open) + "\nwait 0.3\nexpect Level11 inactive");
        h.Run(std::string(popUp.close) +
              "\nwait 0.3\nexpect Level11 active\nwait 1\nexpect LostLife inactive");
        EXPECT_TRUE(controller().canPlay());
        ExpectAllBuried();
    }
    WinWithTheCarrot();
}

}  // namespace
