// The drawer's textures stay within their budget over a whole game: the menu, then every one of the 95
// levels with its own pictures, each drawn half a second after it is staged, as in bench/compare's
// memory row. A cache that grows again with every level fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/backend/sdl/SdlDrawer.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

TEST(TextureBudget, ARunDrawingAll95LevelsHoldsItsBudget) {
    GameHarness h("");
    h.Run("wait 1.8\ndraw 1");
    ASSERT_NE(h.runtime->offScreenStats(), nullptr);
    const engine::sdl::DrawStats& stats = *h.runtime->offScreenStats();
    const std::size_t menu = stats.cachedBytes;
    EXPECT_GT(menu, 0u);
    h.Run("tap PlayButton\nwait 0.6\ndraw 1");
    for (int level = 2; level <= 95; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        h.Run("goto " + std::to_string(level) + "\nwait 0.5\ndraw 1");
        // Within the budget, or, when the frame on screen alone needs more, nothing but that frame's.
        ASSERT_LE(stats.cachedBytes, std::max(engine::sdl::kDefaultTextureBudget, stats.shownBytes));
    }
    EXPECT_GT(stats.total.texturesCreated, 95u) << "every level drew pictures of its own";
    // Unbounded, the textures of these levels come to 50 MB.
}
