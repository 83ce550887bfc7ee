#include "staging/LevelSetUps.h"

#include "staging/LevelsController.h"

namespace level_setups {

// The rows of every level number are added with the levels' own pictures and groups; until then
// every level is a plain question-and-answer screen.
bool ApplySetUp(LevelsController&, int) { return false; }

bool ApplyCheckOut(LevelsController&, int) { return false; }

}  // namespace level_setups
