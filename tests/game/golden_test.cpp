// Golden screenshots of the screens whose look matters, drawn at 640 x 360. After a deliberate
// change of the look, run this test with SNAILBRAIN_UPDATE_GOLDEN=1 to write new pictures into
// tests/golden/, look at them, and commit them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

void ExpectLooksLikeGolden(GameHarness& h, const std::string& name) {
    const auto golden = testing_support::SourcePath("tests/golden/" + name + ".png");
    std::string error;
    if (std::getenv("SNAILBRAIN_UPDATE_GOLDEN")) {
        ASSERT_TRUE(h.runtime->Screenshot(golden, &error)) << error;
        return;
    }
    const std::optional<double> differing = h.runtime->DifferenceFromPng(golden, 12, &error);
    ASSERT_TRUE(differing) << error;
    if (*differing > 0.005) {
        const auto actual = std::filesystem::temp_directory_path() / ("snailbrain-" + name + "-actual.png");
        h.runtime->Screenshot(actual, &error);
        ADD_FAILURE() << name << ": " << *differing * 100 << "% of the pixels differ from " << golden
                      << "; the picture drawn now is " << actual;
    }
}

}  // namespace

TEST(GoldenScreens, MenuLevelPausePopUpAndVictoryLookAsTheyDid) {
    GameHarness h("numbered95", "", 640, 360);
    h.Run("wait 2");
    ExpectLooksLikeGolden(h, "menu");
    h.Run("tap PlayButton\nwait 0.8");
    ExpectLooksLikeGolden(h, "level");
    h.Run("tap PauseHomeButton\nwait 0.5");
    ExpectLooksLikeGolden(h, "pause");
    h.Run("tap ResumeButton\nwait 0.5\ngoto 95\ntap ThirdAnswer\nwait 1.5");
    ExpectLooksLikeGolden(h, "victory");
}
