#pragma once
// How every program that runs the game starts it: the executable, the tests, the monkey and the
// benchmarks.
#include <memory>

#include "engine/runtime/Backend.h"
#include "engine/runtime/Runtime.h"

// The game's name: it begins the engine's messages and names the game's folders (preferences,
// installed assets, cached rasters).
inline constexpr const char* kGameName = "snailbrain";

// The options a game starts from before a command line or a test changes them: the game's name
// and its window's title.
engine::RuntimeOptions GameOptions();

// A running game, ready for its first frame: the runtime on the backend, the level catalogue read
// from its assets (a catalogue read before in this process is forgotten), and "MainScene" loaded.
// A catalogue that cannot be read throws CatalogueError.
std::unique_ptr<engine::Runtime> StartGame(const engine::RuntimeOptions& options,
                                           std::unique_ptr<engine::Backend> backend);
