#pragma once
#include "levels/LevelKit.h"

// Level 40's scene: a night meadow, the moon (a losing tap), two small stars hidden behind the
// standing girl, the girl sitting with the binoculars (hidden until they reach her) and the
// binoculars on the grass.
void BuildLevel40(const level_kit::GroupBuild& build);
