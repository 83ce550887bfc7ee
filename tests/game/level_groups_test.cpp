// The level-group table: one row per prepared group, and the scene builds exactly those groups,
// where level staging finds them by index.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/LevelGroups.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

TEST(LevelGroupTable, HoldsEachGroupIndexOnceInIndexOrderAndEachLevelOnce) {
    std::set<int> levels;
    for (std::size_t i = 0; i < level_groups::kGroups.size(); ++i) {
        const level_groups::LevelGroup& row = level_groups::kGroups[i];
        EXPECT_EQ(row.index, i) << "level " << row.levelNumber;
        EXPECT_NE(row.build, nullptr) << "level " << row.levelNumber;
        EXPECT_TRUE(levels.insert(row.levelNumber).second) << "level " << row.levelNumber << " twice";
        EXPECT_TRUE(level_groups::HasGroup(row.levelNumber));
    }
    EXPECT_EQ(level_groups::kGroups.size(), 25u);
    EXPECT_FALSE(level_groups::HasGroup(1));
    EXPECT_FALSE(level_groups::HasGroup(96));
}

// On the game's own catalogue every level with a group switches on its own group and no other,
// with the printed answers out of the way, and a group is off again once its level is left.
TEST(LevelGroupTable, StagingALevelSwitchesOnItsOwnGroupAndNoOther) {
    GameHarness h("");
    h.StartGame();
    const std::vector<engine::GameObject*>& groups = h.staging()._levelsContainer;
    ASSERT_EQ(groups.size(), level_groups::kGroups.size());
    for (const level_groups::LevelGroup& row : level_groups::kGroups) {
        ASSERT_NE(groups[row.index], nullptr);
        EXPECT_EQ(groups[row.index]->name(), "Level" + std::to_string(row.levelNumber));
        EXPECT_EQ(groups[row.index]->parent()->name(), "LevelsContainer");
        h.game().GoToLevel(row.levelNumber);
        for (const level_groups::LevelGroup& other : level_groups::kGroups)
            EXPECT_EQ(groups[other.index]->activeSelf(), other.index == row.index)
                << "group " << other.index << " on level " << row.levelNumber;
        for (const engine::GameObject* answer : h.game()._answerObjects)
            EXPECT_FALSE(answer->activeSelf()) << answer->name() << " on level " << row.levelNumber;
    }
    h.game().GoToLevel(1);
    for (const engine::GameObject* group : groups) EXPECT_FALSE(group->activeSelf()) << group->name();
    for (const engine::GameObject* answer : h.game()._answerObjects) EXPECT_TRUE(answer->activeSelf());
}
