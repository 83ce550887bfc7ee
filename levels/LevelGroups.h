#pragma once
// The 25 prepared level groups, one row each: the level whose scene the group holds, the group's
// index (the one that level's staging row switches on, `w.Group(0)` for level 10), and the function
// that builds the group's scene. The scene builds one object per row, "Level" + the level number,
// under "LevelsContainer", in index order, and hands it to the row's build function.
#include <array>
#include <cstddef>

#include "levels/LevelKit.h"
#include "levels/level10/BuildLevel10.h"
#include "levels/level34/BuildLevel34.h"
#include "levels/level39/BuildLevel39.h"
#include "levels/level40/BuildLevel40.h"
#include "levels/level46/BuildLevel46.h"
#include "levels/level49/BuildLevel49.h"
#include "levels/level95/BuildLevel95.h"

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
    LevelGroup{34, 8, BuildLevel34},
    LevelGroup{39, 9, BuildLevel39},
    LevelGroup{40, 10, BuildLevel40},
    LevelGroup{37, 11, NotBuiltYet},
    LevelGroup{38, 12, NotBuiltYet},
    LevelGroup{36, 13, NotBuiltYet},
    LevelGroup{33, 14, NotBuiltYet},
    LevelGroup{46, 15, BuildLevel46},
    LevelGroup{48, 16, NotBuiltYet},
    LevelGroup{49, 17, BuildLevel49},
    LevelGroup{95, 18, BuildLevel95},
    LevelGroup{59, 19, NotBuiltYet},
    LevelGroup{55, 20, NotBuiltYet},
    LevelGroup{65, 21, NotBuiltYet},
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
