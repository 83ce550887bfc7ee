#pragma once
#include "levels/LevelKit.h"

// Level 5's scene: a sun setting on the right-hand horizon over a sandy plain, and four compasses on
// the sand whose red tips point up, right, down and left.
void BuildLevel5(const level_kit::GroupBuild& build);
