#pragma once
// Writes a picture as a PNG file, fast: 8-bit RGBA, the rows unfiltered and deflated by libdeflate at
// its quickest level. Screenshots are written by every test, golden check, contact sheet and monkey
// run, so speed matters more than the last few kilobytes (a
// 1280 x 720 menu takes about a fifteenth of the instructions of libpng's defaults through
// SDL2_image, and comes out smaller).
//
// It needs nothing of the engine, only SDL and libdeflate: bench/floor writes its PNG with it too.
#include <string>

struct SDL_Surface;

namespace engine::sdl {

// The whole picture as PNG at `path`. False, with the reason in *error, when it cannot be written in
// full (a missing folder, a full disk); a cut-short regular file is removed rather than left behind.
bool WritePng(const SDL_Surface* surface, const std::string& path, std::string* error = nullptr);

}  // namespace engine::sdl
