#pragma once
#include "levels/LevelKit.h"

// Level 65's scene: a bomb showing 1 with its fuse burning (the fuse wins when pinched), and a small
// red button placed anew on every try between two corner markers.
void BuildLevel65(const level_kit::GroupBuild& build);
