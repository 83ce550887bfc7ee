#pragma once
#include "levels/LevelKit.h"

// Level 33's scene: a pond among reeds with a duck swimming on it, the crosshair to drag on its
// marker at the bank, and the crosshair shown on the duck once it is aimed.
void BuildLevel33(const level_kit::GroupBuild& build);
