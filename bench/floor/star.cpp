// The barest floor of our comparison: the least a program of our kind does. It starts the libraries a
// game of ours starts (SDL2, SDL2_image, SDL2_ttf), rasterises one small SVG, a star of the game's art,
// copies it into a frame of the game's size with SDL's software renderer and writes the frame as BMP
// with SDL's own writer: no text, no layout, no compression. bench/compare runs it beside the game and
// beside bench/floor.
//
//   star OUT.bmp [--svg FILE] [--size PIXELS]
//
// --svg FILE     the picture (default: the game's star icon)
// --size PIXELS  its height (default 64)
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWidth = 1280, kHeight = 720;

int Fail(const char* what, const char* why) {
    std::fprintf(stderr, "star: %s: %s\n", what, why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const char* out = nullptr;
    const char* svg = STAR_SVG;
    int size = 64;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--svg") == 0 && i + 1 < argc) {
            svg = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            size = std::atoi(argv[++i]);
        } else if (argv[i][0] != '-' && !out) {
            out = argv[i];
        } else {
            usage = true;
        }
    }
    if (usage || !out || size <= 0 || size > kHeight) {
        std::fprintf(stderr, "usage: star OUT.bmp [--svg FILE] [--size PIXELS]\n");
        return 2;
    }
    if (SDL_Init(0) != 0) return Fail("cannot start SDL", SDL_GetError());
    if (TTF_Init() != 0) return Fail("cannot start SDL_ttf", TTF_GetError());
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!renderer) return Fail("cannot make a renderer", SDL_GetError());
    SDL_Surface* star = IMG_LoadSizedSVG_RW(SDL_RWFromFile(svg, "rb"), 0, size);
    if (!star) return Fail(svg, IMG_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, star);
    const SDL_Rect at{(kWidth - star->w) / 2, (kHeight - star->h) / 2, star->w, star->h};
    SDL_FreeSurface(star);

    SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    const int status = SDL_SaveBMP(frame, out) == 0 ? 0 : Fail(out, SDL_GetError());

    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
    TTF_Quit();
    SDL_Quit();
    return status;
}
