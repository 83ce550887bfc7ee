// Settings built into every test program, so they hold however the tests are started (ctest,
// a debugger, by hand): no window or sound device is needed, and the sanitizers know our one
// accepted leak. Without a sanitizer the hooks are never called.
#include <cstdlib>

namespace {
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace

extern "C" {
// SDL2_image keeps 16 bytes of every SVG it fails to parse; the game loads each broken file once.
const char* __lsan_default_suppressions() { return "leak:libSDL2_image\n"; }
}
