#pragma once
#include "levels/LevelKit.h"

// Level 73's scene: six shiny red fruits on a market stall, five apples with a stalk and a leaf,
// and one tomato with a green star on top.
void BuildLevel73(const level_kit::GroupBuild& build);
