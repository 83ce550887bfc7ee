#pragma once
#include "levels/LevelKit.h"

// Level 15's scene: a treasure chest locked by a row of five numbered buttons (1 to 5, black until
// tapped), the open box with its treasure (hidden until the right pattern opens it), a green open
// button and an orange reset button beside it.
void BuildLevel15(const level_kit::GroupBuild& build);
