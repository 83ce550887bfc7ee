#pragma once
// The staging rows: for each level number that needs one, what the game screen gets when the level
// is staged (set-up), what is undone when it is won (check-out) and, for a few levels, what is
// watched on every fixed step while it is in play. A number without a row stages nothing, undoes
// nothing and leaves the pieces as the previous level left them. A level with a scene of its own
// gets its group from levels/LevelGroups.h, switched on after its set-up and off after its
// check-out; its row, if any, holds only what the level adds beyond the group.
#include <span>

namespace staging {
class Vocabulary;
}

namespace level_rows {

using Words = staging::Vocabulary;
using Step = void (*)(Words&);

struct LevelRow {
    int number = 0;
    Step setUp = nullptr;     // null: nothing is staged
    Step checkOut = nullptr;  // null: nothing is undone
    Step eachStep = nullptr;  // null: nothing is watched
};

// Every row, by rising level number.
std::span<const LevelRow> All();
// The row of a level number, or null.
const LevelRow* Find(int number);

}  // namespace level_rows
