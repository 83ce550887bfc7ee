#pragma once
#include "levels/LevelKit.h"

// Level 37's scene: a workshop wall; a timer box showing the countdown, its cord running to a plug
// in the wall socket (the winning tap); a poster of a big red button taped to the wall beside it,
// which does nothing at all.
void BuildLevel37(const level_kit::GroupBuild& build);
