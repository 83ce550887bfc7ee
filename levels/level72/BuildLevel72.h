#pragma once
#include "levels/LevelKit.h"

// Level 72's scene: a play court, a hoop on a pole, and in front of it a big beach ball that
// shrinks until it fits inside the hoop.
void BuildLevel72(const level_kit::GroupBuild& build);
