#pragma once
#include "levels/LevelKit.h"

// Level 10's scene: a night sky, the alpaca with its dark lantern, the burning match on its marker,
// the lit lantern (hidden until the match reaches the alpaca) and a bucket of water that loses.
void BuildLevel10(const level_kit::GroupBuild& build);
