#pragma once
#include "levels/LevelKit.h"

// Level 38's scene: a street corner with an empty traffic light in the middle, its three lamps
// (red top, yellow middle, green bottom) dark until painted; five paint pots around it, red,
// yellow and green among a blue and a purple.
void BuildLevel38(const level_kit::GroupBuild& build);
