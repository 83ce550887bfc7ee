#pragma once
#include "levels/LevelKit.h"

// Level 29's scene: a meadow with four flowers; on each sits a butterfly on its marker, three bright
// ones and a brown moth (id 2, the third), and each climbs away at its own speed.
void BuildLevel29(const level_kit::GroupBuild& build);
