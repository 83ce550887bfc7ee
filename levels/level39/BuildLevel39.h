#pragma once
#include "levels/LevelKit.h"

// Level 39's scene: a sweet shop's wall, the sweet machine with its window of lollipops, two
// selection buttons (they lose), the coin slot and, below, a dark screen and a shut tray; the coin
// on a stool beside it. The open tray with its lollipop and the lit screen are hidden at the start.
void BuildLevel39(const level_kit::GroupBuild& build);
