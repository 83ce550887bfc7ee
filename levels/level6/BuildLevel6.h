#pragma once
#include "levels/LevelKit.h"

// Level 6's scene: a book open on a desk; its right-hand page, with a curling corner, takes the swipe.
void BuildLevel6(const level_kit::GroupBuild& build);
