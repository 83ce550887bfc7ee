#pragma once
#include "levels/LevelKit.h"

// Level 34's scene: an orchard branch with an apple, a banana and a pear hanging from it, each over
// a box that is not its own, and three boxes on the grass, each with its fruit on the label.
void BuildLevel34(const level_kit::GroupBuild& build);
