#pragma once
// The root record of a catalogue document: every level, in document order.
#include <vector>

#include "catalogue/Level.h"

struct LevelsContainer {
    std::vector<Level> Levels;
};
