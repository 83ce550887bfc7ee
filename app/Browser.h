#pragma once
// The game in a web page (the browser build): the page's frames drive the window loop, the
// preferences live in the browser's database, store links open in a new tab, and the page can press
// the back key, send the game to the background and run console lines. Under Node (the browser
// build's tests) and on the desktop, InPage() is false and none of this is used.
#include <memory>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/runtime/Runtime.h"

namespace browser {

// True in a browser's page; false under Node and on the desktop.
bool InPage();

// The folder of the first screen's rasters, a copy of the page's database "snailbrain-rasters" (read
// into it before main, stored back once the first screen has settled, by app/browser/pre.js).
inline constexpr const char* kRasterFolder = "/rasters";

// What the page's game starts with unless its command line says otherwise: the assets of the data
// file, the preferences in the synced folder (empty paths are filled in), a window the size of the
// canvas. Fonts() are the data file's.
void DefaultOptions(engine::RuntimeOptions& options);
engine::sdl::FontFiles Fonts();

// Opens the window and hands the loop to the page, one frame per animation frame; the runtime lives
// on after main returns. Returns the exit status when no window can be opened, else returns at once.
int Run(std::unique_ptr<engine::Runtime> runtime);

}  // namespace browser
