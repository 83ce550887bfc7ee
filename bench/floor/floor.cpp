// The floor of our comparison: the least a program of our kind does with the same libraries. It opens
// (off screen or in a window), rasterises one SVG with SDL2_image, draws one text with SDL2_ttf and
// shows the frame. bench/compare runs it beside the game; the game is judged by its ratio to this. Its
// screenshot goes through the game's own PNG writer, so that both pay the same for writing one.
//
//   floor [--svg FILE] [--font FILE] [--background FILE] [--window] [--frames N] [--png FILE] [--idle]
//
// --svg, --font  the picture and the font (default: the game's menu mascot and its DejaVu Sans)
// --background FILE  also rasterises this SVG at the window's size and copies it under the picture and
//             the text every frame, for a frame comparable to a game screen with its background
// --frames N  draws N frames (default 1), the picture and the text copied each time
// --png FILE  writes the last frame as PNG (off screen only), as the game writes its screenshots
// --window    draws in a 1280x720 window instead of off screen
// --idle      in a window: stays open, a 60 Hz frame loop redrawing only on change, until closed
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/PngFile.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Options {
    const char* svg = FLOOR_SVG;
    const char* font = FLOOR_FONT;
    const char* background = nullptr;
    bool window = false;
    bool idle = false;
    int frames = 1;
    const char* png = nullptr;
};

int Fail(const char* what, const char* why) {
    std::fprintf(stderr, "floor: %s: %s\n", what, why);
    return 1;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--window") {
            options.window = true;
        } else if (arg == "--idle") {
            options.idle = true;
        } else if (arg == "--svg" && i + 1 < argc) {
            options.svg = argv[++i];
        } else if (arg == "--background" && i + 1 < argc) {
            options.background = argv[++i];
        } else if (arg == "--font" && i + 1 < argc) {
            options.font = argv[++i];
        } else if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--png" && i + 1 < argc) {
            options.png = argv[++i];
        } else {
            return false;
        }
    }
    return options.frames >= 0;
}

struct Frame {
    SDL_Texture* background = nullptr;
    SDL_Texture* picture = nullptr;
    SDL_Rect pictureRect{};
    SDL_Texture* text = nullptr;
    SDL_Rect textRect{};
};

void Draw(SDL_Renderer* renderer, const Frame& frame) {
    SDL_SetRenderDrawColor(renderer, 40, 120, 200, 255);
    SDL_RenderClear(renderer);
    if (frame.background) SDL_RenderCopy(renderer, frame.background, nullptr, nullptr);
    SDL_RenderCopy(renderer, frame.picture, nullptr, &frame.pictureRect);
    SDL_RenderCopy(renderer, frame.text, nullptr, &frame.textRect);
}

int Run(const Options& options) {
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (options.window) {
        window =
            SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
        if (!window) return Fail("cannot open a window", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    } else {
        target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!target) return Fail("cannot make a surface", SDL_GetError());
        renderer = SDL_CreateSoftwareRenderer(target);
    }
    if (!renderer) return Fail("cannot make a renderer", SDL_GetError());

    Frame frame;
    if (options.background) {
        SDL_Surface* raster = IMG_LoadSizedSVG_RW(SDL_RWFromFile(options.background, "rb"), kWidth, kHeight);
        if (!raster) return Fail(options.background, IMG_GetError());
        frame.background = SDL_CreateTextureFromSurface(renderer, raster);
        SDL_FreeSurface(raster);
    }
    SDL_Surface* raster = IMG_LoadSizedSVG_RW(SDL_RWFromFile(options.svg, "rb"), 0, kHeight / 2);
    if (!raster) return Fail(options.svg, IMG_GetError());
    frame.picture = SDL_CreateTextureFromSurface(renderer, raster);
    frame.pictureRect = {(kWidth - raster->w) / 2, kHeight / 8, raster->w, raster->h};
    SDL_FreeSurface(raster);

    TTF_Font* font = TTF_OpenFont(options.font, 48);
    if (!font) return Fail(options.font, TTF_GetError());
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(font, "Which one is the biggest?", SDL_Color{255, 255, 255, 255});
    if (!line) return Fail("cannot draw the text", TTF_GetError());
    frame.text = SDL_CreateTextureFromSurface(renderer, line);
    frame.textRect = {(kWidth - line->w) / 2, kHeight * 3 / 4, line->w, line->h};
    SDL_FreeSurface(line);

    for (int i = 0; i < options.frames; ++i) {
        Draw(renderer, frame);
        SDL_RenderPresent(renderer);
    }
    if (std::string error; options.png && target && !engine::sdl::WritePng(target, options.png, &error))
        return Fail(options.png, error.c_str());

    // A still screen as a game keeps it: a frame loop paced at 60 Hz that waits for events between
    // frames and redraws only when something changed (here only the window, exposed or resized).
    if (options.window && options.idle) {
        using Clock = std::chrono::steady_clock;
        const auto frameLength =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        auto due = Clock::now() + frameLength;
        bool changed = false;
        for (bool open = true; open;) {
            const auto untilDue = std::chrono::duration<double, std::milli>(due - Clock::now()).count();
            SDL_Event event;
            if (untilDue <= 0 || !SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(untilDue)))) {
                event.type = SDL_FIRSTEVENT;  // no event: the frame is due
            }
            for (bool more = event.type != SDL_FIRSTEVENT; more; more = SDL_PollEvent(&event) != 0) {
                if (event.type == SDL_QUIT) open = false;
                if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                      event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                    changed = true;
            }
            const auto now = Clock::now();
            if (now < due) continue;
            due = now + frameLength;
            if (changed) {
                Draw(renderer, frame);
                SDL_RenderPresent(renderer);
                changed = false;
            }
        }
    }

    TTF_CloseFont(font);
    SDL_DestroyTexture(frame.text);
    SDL_DestroyTexture(frame.picture);
    if (frame.background) SDL_DestroyTexture(frame.background);
    SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
    if (window) SDL_DestroyWindow(window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: floor [--svg FILE] [--font FILE] [--background FILE] [--window] [--frames N] "
                     "[--png FILE] "
                     "[--idle]\n");
        return 2;
    }
    if (SDL_Init(options.window ? SDL_INIT_VIDEO : 0) != 0) return Fail("cannot start SDL", SDL_GetError());
    if (TTF_Init() != 0) return Fail("cannot start SDL_ttf", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    const int status = Run(options);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return status;
}
