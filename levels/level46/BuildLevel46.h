#pragma once
#include "levels/LevelKit.h"

// Level 46's scene: a flower garden and three butterflies in a row, each on its own marker; the
// middle one, the one to follow, has hearts on its wings where the others have dots.
void BuildLevel46(const level_kit::GroupBuild& build);
