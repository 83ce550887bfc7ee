#pragma once
#include "levels/LevelKit.h"

// Level 49's scene: a garden maze of hedges, four of them standing in from the top and the bottom in
// turn, the key ("Key") at the entrance bottom left and the treasure chest with its keyhole at the
// far end.
void BuildLevel49(const level_kit::GroupBuild& build);
