#pragma once
// The 25 prepared level groups, one row each: the level whose scene the group holds, the group's
// index (the one that level's staging row switches on, `w.Group(0)` for level 10), and the function
// that builds the group's scene. The scene builds one object per row, "Level" + the level number,
// under "LevelsContainer", in index order, and hands it to the row's build function.
#include <array>
#include <cstddef>

#include "levels/LevelKit.h"
#include "levels/level10/BuildLevel10.h"
#include "levels/level48/BuildLevel48.h"
#include "levels/level55/BuildLevel55.h"
#include "levels/level59/BuildLevel59.h"
#include "levels/level65/BuildLevel65.h"

namespace level_groups {

using BuildFunction = void (*)(const level_kit::GroupBuild&);

struct LevelGroup {
    int levelNumber = 0;
    std::size_t index = 0;
    BuildFunction build = nullptr;
};

// A group whose scene is still to be built: it stays an empty object.
inline void NotBuiltYet(const level_kit::GroupBuild&) {}

inline constexpr std::array kGroups{
    LevelGroup{10, 0, BuildLevel10},
    LevelGroup{11, 1, NotBuiltYet},
    LevelGroup{5, 2, NotBuiltYet},
    LevelGroup{15, 3, NotBuiltYet},
    LevelGroup{6, 4, NotBuiltYet},
    LevelGroup{20, 5, NotBuiltYet},
    LevelGroup{28, 6, NotBuiltYet},
    LevelGroup{29, 7, NotBuiltYet},
    LevelGroup{34, 8, NotBuiltYet},
    LevelGroup{39, 9, NotBuiltYet},
    LevelGroup{40, 10, NotBuiltYet},
    LevelGroup{37, 11, NotBuiltYet},
    LevelGroup{38, 12, NotBuiltYet},
    LevelGroup{36, 13, NotBuiltYet},
    LevelGroup{33, 14, NotBuiltYet},
    LevelGroup{46, 15, NotBuiltYet},
    LevelGroup{48, 16, BuildLevel48},
    LevelGroup{49, 17, NotBuiltYet},
    LevelGroup{95, 18, NotBuiltYet},
    LevelGroup{59, 19, BuildLevel59},
    LevelGroup{55, 20, BuildLevel55},
    LevelGroup{65, 21, BuildLevel65},
    LevelGroup{71, 22, NotBuiltYet},
    LevelGroup{72, 23, NotBuiltYet},
    LevelGroup{73, 24, NotBuiltYet},
};

// The row of a level number, or null for a level without a group of its own.
constexpr const LevelGroup* Find(int levelNumber) {
    for (const LevelGroup& group : kGroups)
        if (group.levelNumber == levelNumber) return &group;
    return nullptr;
}

// A level with a group of its own is taken off the screen while a pop-up covers it.
constexpr bool HasGroup(int levelNumber) { return Find(levelNumber) != nullptr; }

}  // namespace level_groups
