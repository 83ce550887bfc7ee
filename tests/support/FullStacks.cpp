// The drawing tests load a broken SVG on purpose: the leak SDL2_image then makes is recognised by
// its suppression only when allocation stacks are unwound in full.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
