#pragma once
// The prepared level groups: the level number whose scene each group holds, by group index. A
// level with a group of its own is taken off the screen while a pop-up covers it.
#include <algorithm>
#include <array>

namespace level_groups {

inline constexpr std::array<int, 25> kLevelNumbers{10, 11, 5,  15, 6,  20, 28, 29, 34, 39, 40, 37, 38,
                                                   36, 33, 46, 48, 49, 95, 59, 55, 65, 71, 72, 73};

inline constexpr bool HasGroup(int levelNumber) {
    return std::find(kLevelNumbers.begin(), kLevelNumbers.end(), levelNumber) != kLevelNumbers.end();
}

}  // namespace level_groups
