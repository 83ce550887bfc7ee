#pragma once
#include "levels/LevelKit.h"

// Level 36's scene: a bathroom; Grandpa with a huge beard and an empty speech bubble; his shaver
// on the shelf with two empty battery slots (orange and blue), lying on the word HELLO; two loose
// batteries of those colours; the shaver's trail, shown once it runs.
void BuildLevel36(const level_kit::GroupBuild& build);
