#pragma once
#include "levels/LevelKit.h"

// Level 55's scene: a meadow with a path, the dog at its left end, its kennel at the right end, and
// a bomb counting down from 15.
void BuildLevel55(const level_kit::GroupBuild& build);
