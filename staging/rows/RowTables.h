#pragma once
// The staging rows, one table per range of level numbers, each at the end of its own file and
// written in the staging words; staging/LevelRows.cpp looks a level up in all three.
#include <algorithm>
#include <array>
#include <span>

#include "staging/LevelRows.h"
#include "staging/StagingVocabulary.h"

namespace level_rows {

constexpr bool RisingNumber(const LevelRow& a, const LevelRow& b) { return a.number < b.number; }

std::span<const LevelRow> RowsOf1To26();
std::span<const LevelRow> RowsOf27To58();
std::span<const LevelRow> RowsOf59To95();

}  // namespace level_rows
