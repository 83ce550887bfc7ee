// Level 40 on the real game: the binoculars dropped on the standing girl make her sit down and
// uncover the two stars behind her; two star taps win. Every loss puts the binoculars back on their
// marker, the girl back on her feet and every star back, with the count started again.
#include "levels/level40/Level40.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Level40Test : public testing::Test {
  protected:
    Level40Test() : h("") {
        h.StartGame();
        h.Run("goto 40\nwait 0.7");
    }

    Level40Controller& controller() { return *h.Find("Level40").GetComponent<Level40Controller>(); }
    int count() { return controller().starsController->count; }
    engine::Vec3 At(const std::string& name) { return h.Find(name).transform().position(); }
    void ExpectAtStart() {
        EXPECT_TRUE(h.Find("binoculars").activeInHierarchy());
        EXPECT_EQ(At("binoculars"), At("binocularsRef"));
        EXPECT_TRUE(h.Find("person").activeSelf());
        EXPECT_FALSE(h.Find("person2").activeSelf());
        EXPECT_TRUE(h.Find("starControllers0").activeSelf());
        EXPECT_TRUE(h.Find("starControllers1").activeSelf());
        EXPECT_EQ(count(), 0);
    }

    GameHarness h;
};

TEST_F(Level40Test, TheBinocularsOnTheGirlUncoverTheStarsAndOnlyTheSecondStarWins) {
    ExpectAtStart();
    // Standing, she covers both stars: a tap there reaches her, not a star.
    h.Run("tap starControllers1\nexpect starControllers1 active");
    EXPECT_EQ(count(), 0);
    h.Run("drag binoculars to person\nwait 1\nexpect round 39\nexpect LostLife inactive");
    EXPECT_FALSE(h.Find("binoculars").activeSelf());
    EXPECT_FALSE(h.Find("person").activeSelf());
    EXPECT_TRUE(h.Find("person2").activeSelf());
    h.Run("tap starControllers1\nwait 1\nexpect round 39\nexpect starControllers1 inactive");
    EXPECT_EQ(count(), 1);
    h.Run(
        "tap starControllers0\nexpect sound nextLevelSound\nexpect Level40 inactive\nwait 1\nexpect round "
        "40");
}

TEST_F(Level40Test, EveryLossStagesTheLevelAfreshWithTheCountAtNought) {
    const struct {
        const char* what;
        const char* script;
    } losses[] = {
        {"binoculars let go on the grass", "dragby binoculars -2 0"},
        {"binoculars let go just beside the girl", "dragby binoculars -2.2 1.5"},
        {"binoculars on the moon", "drag binoculars to Level40WrongController"},
        {"the moon tapped", "tap Level40WrongController"},
        {"the moon tapped after one star",
         "drag binoculars to person\ntap starControllers0\ntap Level40WrongController"},
        {"the moon pressed and let go far away",
         "press Level40WrongController\nmoveto binocularsRef\nrelease"},
    };
    for (const auto& loss : losses) {
        SCOPED_TRACE(loss.what);
        h.Run(loss.script);
        h.Run("expect sound errorSound\nexpect LostLife active\nexpect round 39");
        EXPECT_TRUE(controller().canPlay());
        ExpectAtStart();
        h.Run("wait 0.8");
        ExpectAtStart();
    }
    h.Run(
        "drag binoculars to person\ntap starControllers0\ntap starControllers1\nexpect sound nextLevelSound");
}

TEST_F(Level40Test, WhileThePlayFlagIsOffNeitherBinocularsNorStarsNorMoonReact) {
    h.Run("drag binoculars to person");
    controller().stop();
    h.Run("tap starControllers0\ntap Level40WrongController\nexpect LostLife inactive\nexpect round 39");
    EXPECT_TRUE(h.Find("starControllers0").activeSelf());
    EXPECT_EQ(count(), 0);
    controller().play();
    h.Run("tap starControllers0\ntap starControllers1\nexpect sound nextLevelSound");
}

TEST_F(Level40Test, BinocularsPressedWithPlayOffStayPutEvenIfPlayComesBackMidDrag) {
    controller().stop();
    h.Run("press binoculars\nmoveto person");
    EXPECT_EQ(At("binoculars"), At("binocularsRef"));
    controller().play();
    h.Run("release\nexpect sound errorSound");  // let go where they lie, on the grass: a loss
    ExpectAtStart();
}

}  // namespace
