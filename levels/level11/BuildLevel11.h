#pragma once
#include "levels/LevelKit.h"

// Level 11's scene: a vegetable patch under a morning sky, four vegetables buried in a row with
// only their leaves above the soil (onion, radish, carrot, beetroot, left to right), each on its
// marker, and the soil in front of them that hides what lies below.
void BuildLevel11(const level_kit::GroupBuild& build);
