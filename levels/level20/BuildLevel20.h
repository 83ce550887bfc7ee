#pragma once
#include "levels/LevelKit.h"

// Level 20's scene: a meadow under a blue sky, a post in the grass and a balloon tied to it by a
// long string; the string's touch strip takes the cutting swipe, the balloon the losing tap.
void BuildLevel20(const level_kit::GroupBuild& build);
