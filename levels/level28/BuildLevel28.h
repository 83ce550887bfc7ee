#pragma once
#include "levels/LevelKit.h"

// Level 28's scene: a sky with the word RED written across it in blue letters, and a row of seven
// balloons, three of them blue.
void BuildLevel28(const level_kit::GroupBuild& build);
