#pragma once
#include "levels/LevelKit.h"

// Level 71's scene: a control desk with a big red button, "NOT YET!" over it after 2 s, and after
// 4 s a green button with "NOW!" in their place.
void BuildLevel71(const level_kit::GroupBuild& build);
