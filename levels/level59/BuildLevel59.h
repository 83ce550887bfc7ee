#pragma once
#include "levels/LevelKit.h"

// Level 59's scene: six soap bubbles worth 0.5, 1, 1.5, 2, 2.5 and 3, an OK button, and a bomb
// counting down from 15.
void BuildLevel59(const level_kit::GroupBuild& build);
