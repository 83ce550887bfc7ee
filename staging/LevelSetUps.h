#pragma once
// The set-up and check-out rows of level staging, by level number. A number without a row stages
// (or undoes) nothing: the functions then return false.
class LevelsController;

namespace level_setups {

bool ApplySetUp(LevelsController& staging, int levelNumber);
bool ApplyCheckOut(LevelsController& staging, int levelNumber);

}  // namespace level_setups
