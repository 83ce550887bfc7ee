#pragma once
// Writes a picture as a PNG file, fast: rows unfiltered, RGB when every pixel is opaque (else RGBA),
// deflated by zlib at its quickest level in bands on several threads. Screenshots are written by every
// test, golden check, contact sheet and monkey run, so speed matters more than the last few kilobytes.
//
// It needs nothing of the engine, only SDL and zlib: bench/floor writes its PNG with it too.
#include <string>

struct SDL_Surface;

namespace engine::sdl {

// The whole picture as PNG at `path`. False, with the reason in *error, when it cannot be written in
// full (a missing folder, a full disk); a cut-short regular file is removed rather than left behind.
bool WritePng(const SDL_Surface* surface, const std::string& path, std::string* error = nullptr);

}  // namespace engine::sdl
