#pragma once
#include "levels/LevelKit.h"

// Level 95's scene, the puzzle: a frame for a six-piece picture of a snail race with one piece in
// place, the five loose pieces around it, and four numbered stars, hidden until the picture is whole.
void BuildLevel95(const level_kit::GroupBuild& build);
