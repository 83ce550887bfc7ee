#pragma once
#include "levels/LevelKit.h"

// Level 48's scene: two bare feet on a beach towel with ten toes to tap (the right foot's little toe
// peeks out from under a seashell) and a bomb counting down from 15.
void BuildLevel48(const level_kit::GroupBuild& build);
