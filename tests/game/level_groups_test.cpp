// The level-group table: one row per prepared group, and the scene builds exactly those groups,
// where level staging finds them by index; the two documents that list the groups agree with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "levels/LevelGroups.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

std::string Read(const std::string& relative) {
    std::ifstream file(testing_support::SourcePath(relative));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Listed(std::size_t index, const std::string& controller) {
    return "group " + std::to_string(index) + ", " + controller;
}

// Every match of `pattern` in `text` as "group K, Controller", by level number; the pattern's
// groups are the level, the group index and the controller class, at the positions given.
std::map<int, std::string> Rows(const std::string& text, const std::regex& pattern, int level, int index,
                                int controller) {
    std::map<int, std::string> rows;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const bool fresh =
            rows.emplace(std::stoi(m[level]), Listed(std::stoul(m[index]), m[controller])).second;
        EXPECT_TRUE(fresh) << "level " << m[level] << " is listed twice";
    }
    return rows;
}

}  // namespace

TEST(LevelGroupTable, HoldsEachGroupIndexOnceInIndexOrderAndEachLevelOnce) {
    std::set<int> levels;
    for (std::size_t i = 0; i < level_groups::kGroups.size(); ++i) {
        const level_groups::LevelGroup& row = level_groups::kGroups[i];
        EXPECT_EQ(row.index, i) << "level " << row.levelNumber;
        EXPECT_NE(row.build, nullptr) << "level " << row.levelNumber;
        EXPECT_TRUE(levels.insert(row.levelNumber).second) << "level " << row.levelNumber << " twice";
        EXPECT_EQ(level_groups::Find(row.levelNumber), &row);
    }
    EXPECT_EQ(level_groups::Find(0), nullptr);
}

// The levels README and the design table list the same groups as the code: the level, its group
// index and the class of the controller that the built group carries, and the README the folder.
TEST(LevelGroupTable, TheReadmeAndTheDesignTableListTheGroupsTheCodeBuilds) {
    GameHarness h("");
    const std::regex levelController(R"(Level\d+Controller)");
    std::map<int, std::string> built;
    for (const level_groups::LevelGroup& row : level_groups::kGroups) {
        const engine::GameObject* group = h.staging()._levelsContainer.at(row.index);
        ASSERT_NE(group, nullptr);
        std::string controller;
        for (const auto& component : group->components()) {
            const std::string type = engine::TypeName(typeid(*component));
            if (std::regex_match(type, levelController)) controller = type;
        }
        built[row.levelNumber] = Listed(row.index, controller);
    }

    const std::string readme = Read("levels/README.md");
    EXPECT_EQ(Rows(readme, std::regex(R"(\| `level(\d+)/` \| (\d+) \| (\d+) \| `(\w+)` \|)"), 2, 3, 4),
              built);
    const std::regex folder(R"(\| `level(\d+)/` \| (\d+) \|)");
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), folder); it != std::sregex_iterator();
         ++it) {
        EXPECT_EQ((*it)[1], (*it)[2]) << "the folder is named after its level";
        EXPECT_TRUE(
            std::filesystem::is_directory(testing_support::SourcePath("levels/level" + (*it)[1].str())));
    }

    // The staging column of the design table: "row 28: m_azulesText shown, group 6, Level28Controller".
    const std::string design = Read("assets/levels.md");
    EXPECT_EQ(
        Rows(design, std::regex(R"(\n\| (\d+) \|[^\n]*\| row \d+: [^|\n]*group (\d+), (\w+))"), 1, 2, 3),
        built);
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
        for (const engine::GameObject* answer : h.game().m_answers._answerObjects)
            EXPECT_FALSE(answer->activeSelf()) << answer->name() << " on level " << row.levelNumber;
    }
    h.game().GoToLevel(1);
    for (const engine::GameObject* group : groups) EXPECT_FALSE(group->activeSelf()) << group->name();
    for (const engine::GameObject* answer : h.game().m_answers._answerObjects)
        EXPECT_TRUE(answer->activeSelf());
}
