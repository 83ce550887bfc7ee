#pragma once
// The 25 prepared level groups, one row each: the level whose scene the group holds, the group's
// index (level staging switches it on when that level is staged and off when it is left), and the
// function that builds the group's scene. The scene builds one object per row, "Level" + the level number,
// under "LevelsContainer", in index order, and hands it to the row's build function.
#include <array>
#include <cstddef>

#include "levels/LevelKit.h"
#include "levels/level10/BuildLevel10.h"
#include "levels/level11/BuildLevel11.h"
#include "levels/level15/BuildLevel15.h"
#include "levels/level20/BuildLevel20.h"
#include "levels/level28/BuildLevel28.h"
#include "levels/level29/BuildLevel29.h"
#include "levels/level33/BuildLevel33.h"
#include "levels/level34/BuildLevel34.h"
#include "levels/level36/BuildLevel36.h"
#include "levels/level37/BuildLevel37.h"
#include "levels/level38/BuildLevel38.h"
#include "levels/level39/BuildLevel39.h"
#include "levels/level40/BuildLevel40.h"
#include "levels/level46/BuildLevel46.h"
#include "levels/level48/BuildLevel48.h"
#include "levels/level49/BuildLevel49.h"
#include "levels/level5/BuildLevel5.h"
#include "levels/level55/BuildLevel55.h"
#include "levels/level59/BuildLevel59.h"
#include "levels/level6/BuildLevel6.h"
#include "levels/level65/BuildLevel65.h"
#include "levels/level71/BuildLevel71.h"
#include "levels/level72/BuildLevel72.h"
#include "levels/level73/BuildLevel73.h"
#include "levels/level95/BuildLevel95.h"

namespace level_groups {

using BuildFunction = void (*)(const level_kit::GroupBuild&);

struct LevelGroup {
    int levelNumber = 0;
    std::size_t index = 0;
    BuildFunction build = nullptr;
};

inline constexpr std::array kGroups{
    LevelGroup{10, 0, BuildLevel10},  LevelGroup{11, 1, BuildLevel11},  LevelGroup{5, 2, BuildLevel5},
    LevelGroup{15, 3, BuildLevel15},  LevelGroup{6, 4, BuildLevel6},    LevelGroup{20, 5, BuildLevel20},
    LevelGroup{28, 6, BuildLevel28},  LevelGroup{29, 7, BuildLevel29},  LevelGroup{34, 8, BuildLevel34},
    LevelGroup{39, 9, BuildLevel39},  LevelGroup{40, 10, BuildLevel40}, LevelGroup{37, 11, BuildLevel37},
    LevelGroup{38, 12, BuildLevel38}, LevelGroup{36, 13, BuildLevel36}, LevelGroup{33, 14, BuildLevel33},
    LevelGroup{46, 15, BuildLevel46}, LevelGroup{48, 16, BuildLevel48}, LevelGroup{49, 17, BuildLevel49},
    LevelGroup{95, 18, BuildLevel95}, LevelGroup{59, 19, BuildLevel59}, LevelGroup{55, 20, BuildLevel55},
    LevelGroup{65, 21, BuildLevel65}, LevelGroup{71, 22, BuildLevel71}, LevelGroup{72, 23, BuildLevel72},
    LevelGroup{73, 24, BuildLevel73},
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
