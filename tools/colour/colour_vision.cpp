// Shows a PNG (a screenshot, a contact sheet) as players with each kind of dichromacy see it, so that
// a trick told by colour can be checked for a second cue that survives:
//
//   colour_vision IN.png OUT_PREFIX     writes OUT_PREFIX-protanopia.png, -deuteranopia.png, -tritanopia.png
//   colour_vision --grid IN.png OUT.png writes one picture: the original and the three, two by two,
//                                       each labelled
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/colour/ColourMath.h"

namespace {

// The picture as a player with `kind` sees it; a new surface in the same pixel layout, or null.
SDL_Surface* Simulated(SDL_Surface* rgba, colour::Deficiency kind) {
    SDL_Surface* out = SDL_ConvertSurface(rgba, rgba->format, 0);
    if (!out) return nullptr;
    // 256 linear values per channel; the matrix and the transfer back per pixel.
    std::array<double, 256> linear{};
    for (int i = 0; i < 256; ++i) linear[static_cast<std::size_t>(i)] = colour::ToLinear(i / 255.0);
    const colour::Matrix& m = colour::SimulationMatrix(kind);
    SDL_LockSurface(out);
    for (int y = 0; y < out->h; ++y) {
        auto* row = static_cast<Uint8*>(out->pixels) + static_cast<std::ptrdiff_t>(y) * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            Uint8* p = row + static_cast<std::ptrdiff_t>(x) * 4;  // R, G, B, A in memory
            const double lin[3] = {linear[p[0]], linear[p[1]], linear[p[2]]};
            for (int c = 0; c < 3; ++c)
                p[c] = colour::ToByte(colour::ToEncoded(m[static_cast<std::size_t>(c)][0] * lin[0] +
                                                        m[static_cast<std::size_t>(c)][1] * lin[1] +
                                                        m[static_cast<std::size_t>(c)][2] * lin[2]));
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

bool Save(SDL_Surface* surface, const std::string& path) {
    if (IMG_SavePNG(surface, path.c_str()) == 0) return true;
    std::fprintf(stderr, "colour_vision: cannot write '%s': %s\n", path.c_str(), IMG_GetError());
    return false;
}

constexpr int kLabelHeight = 30;

bool WriteGrid(SDL_Surface* original, const std::array<SDL_Surface*, 3>& simulated, const std::string& path) {
    const int w = original->w, h = original->h;
    SDL_Surface* grid = SDL_CreateRGBSurfaceWithFormat(0, 2 * w + 12, 2 * (h + kLabelHeight) + 12, 32,
                                                       SDL_PIXELFORMAT_RGBA32);
    if (!grid) return false;
    SDL_FillRect(grid, nullptr, SDL_MapRGB(grid->format, 0xFF, 0xFF, 0xFF));
    TTF_Font* font = TTF_OpenFont(SNAILBRAIN_FONT_BOLD, 20);
    const SDL_Surface* panels[4] = {original, simulated[0], simulated[1], simulated[2]};
    const std::string labels[4] = {"as made", std::string(colour::Name(colour::kDeficiencies[0])),
                                   std::string(colour::Name(colour::kDeficiencies[1])),
                                   std::string(colour::Name(colour::kDeficiencies[2]))};
    for (int i = 0; i < 4; ++i) {
        const int x = (i % 2) * (w + 12), y = (i / 2) * (h + kLabelHeight + 12);
        SDL_Rect at{x, y + kLabelHeight, w, h};
        SDL_BlitSurface(const_cast<SDL_Surface*>(panels[i]), nullptr, grid, &at);
        if (!font) continue;
        if (SDL_Surface* text =
                TTF_RenderUTF8_Blended(font, labels[i].c_str(), SDL_Color{0x20, 0x20, 0x20, 255})) {
            SDL_Rect under{x + 4, y + 3, text->w, text->h};
            SDL_BlitSurface(text, nullptr, grid, &under);
            SDL_FreeSurface(text);
        }
    }
    if (font) TTF_CloseFont(font);
    const bool saved = Save(grid, path);
    SDL_FreeSurface(grid);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    const bool grid = argc == 4 && std::string_view(argv[1]) == "--grid";
    if (argc != 3 && !grid) {
        std::fprintf(stderr,
                     "usage: colour_vision IN.png OUT_PREFIX\n       colour_vision --grid IN.png OUT.png\n");
        return 2;
    }
    const std::string in = argv[grid ? 2 : 1], out = argv[grid ? 3 : 2];
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    int status = 0;
    SDL_Surface* loaded = IMG_Load(in.c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        std::fprintf(stderr, "colour_vision: cannot read '%s': %s\n", in.c_str(), IMG_GetError());
        status = 1;
    } else {
        std::array<SDL_Surface*, 3> simulated{};
        for (std::size_t i = 0; i < 3; ++i) {
            simulated[i] = Simulated(rgba, colour::kDeficiencies[i]);
            if (!simulated[i]) status = 1;
        }
        if (status == 0) {
            if (grid) {
                status = WriteGrid(rgba, simulated, out) ? 0 : 1;
            } else {
                for (std::size_t i = 0; i < 3; ++i)
                    if (!Save(simulated[i],
                              out + "-" + std::string(colour::Name(colour::kDeficiencies[i])) + ".png"))
                        status = 1;
            }
        }
        for (SDL_Surface* s : simulated) SDL_FreeSurface(s);
        SDL_FreeSurface(rgba);
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return status;
}
