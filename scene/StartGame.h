#pragma once
// How every program that runs the game starts it: the executable, the tests, the monkey and the
// benchmarks.
#include "engine/runtime/Runtime.h"

// The game's name: it begins the engine's messages and names the game's folders (preferences,
// installed assets, cached rasters).
inline constexpr const char* kGameName = "snailbrain";

// The options a game starts from before a command line or a test changes them: the game's name
// and its window's title.
engine::RuntimeOptions GameOptions();
