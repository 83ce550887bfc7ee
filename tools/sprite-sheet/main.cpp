// Rasterises SVG sprites through SDL2_image, the same rasteriser the game uses, and lays them out on
// one PNG sheet with a light checkerboard behind each, so artists can see them as the game will.
// PNG files (screenshots) can go on the sheet too, scaled to their box, and any picture can have a
// label written under it.
//
//   sprite_sheet OUT.png FILE.svg[:WxH][=LABEL] FILE.png[:WxH][=LABEL] ...
//
// Each sprite is drawn at W x H pixels (default: the size its SVG declares), fitted inside that box
// with its aspect kept, as the game's pieces show them.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::string file;
    int width = 0, height = 0;  // 0: the SVG's own size
    std::string label;
};

constexpr int kLabelHeight = 26;

Entry Parse(std::string argument) {
    std::string label;
    if (const auto equals = argument.find('='); equals != std::string::npos) {
        label = argument.substr(equals + 1);
        argument = argument.substr(0, equals);
    }
    Entry entry{argument, 0, 0, label};
    const auto colon = argument.rfind(':');
    const auto x = colon == std::string::npos ? std::string::npos : argument.find('x', colon);
    if (colon != std::string::npos && x != std::string::npos) {
        entry.file = argument.substr(0, colon);
        entry.width = std::atoi(argument.substr(colon + 1, x - colon - 1).c_str());
        entry.height = std::atoi(argument.substr(x + 1).c_str());
    }
    return entry;
}

// A PNG (a screenshot) is loaded and scaled to the box.
SDL_Surface* LoadPicture(const Entry& entry) {
    SDL_Surface* loaded = IMG_Load(entry.file.c_str());
    if (!loaded || entry.width <= 0 || entry.height <= 0) return loaded;
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, entry.width, entry.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (scaled && converted) SDL_BlitScaled(converted, nullptr, scaled, nullptr);
    SDL_FreeSurface(converted);
    return scaled;
}

SDL_Surface* Rasterise(const Entry& entry) {
    if (entry.file.size() > 4 && entry.file.compare(entry.file.size() - 4, 4, ".png") == 0)
        return LoadPicture(entry);
    SDL_RWops* file = SDL_RWFromFile(entry.file.c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* natural = IMG_LoadSizedSVG_RW(file, 0, 0);
    if (!natural || entry.width <= 0 || entry.height <= 0) {
        SDL_RWclose(file);
        return natural;
    }
    // Fit inside the requested box, keeping the picture's shape.
    const float scale =
        std::min(static_cast<float>(entry.width) / natural->w, static_cast<float>(entry.height) / natural->h);
    const int w = std::max(1, static_cast<int>(natural->w * scale)),
              h = std::max(1, static_cast<int>(natural->h * scale));
    SDL_FreeSurface(natural);
    SDL_RWseek(file, 0, RW_SEEK_SET);
    SDL_Surface* sized = IMG_LoadSizedSVG_RW(file, w, h);
    SDL_RWclose(file);
    return sized;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sprite_sheet OUT.png FILE.svg|FILE.png[:WxH][=LABEL] ...\n");
        return 2;
    }
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    TTF_Font* font = TTF_OpenFont(SNAILBRAIN_FONT_BOLD, 18);
    std::vector<SDL_Surface*> pictures;
    int sheetWidth = 16, rowHeight = 0, x = 16, y = 16, status = 0;
    constexpr int kMaxWidth = 1600;
    struct Placed {
        SDL_Surface* surface;
        int x, y;
        std::string label;
    };
    std::vector<Placed> placed;
    for (int i = 2; i < argc; ++i) {
        const Entry entry = Parse(argv[i]);
        SDL_Surface* surface = Rasterise(entry);
        if (!surface) {
            std::fprintf(stderr, "sprite_sheet: cannot draw '%s': %s\n", entry.file.c_str(), IMG_GetError());
            status = 1;
            continue;
        }
        if (x + surface->w + 16 > kMaxWidth && x > 16) {
            x = 16;
            y += rowHeight + 16;
            rowHeight = 0;
        }
        placed.push_back({surface, x, y, entry.label});
        x += surface->w + 16;
        sheetWidth = std::max(sheetWidth, x);
        rowHeight = std::max(rowHeight, surface->h + (entry.label.empty() ? 0 : kLabelHeight));
    }
    const int sheetHeight = y + rowHeight + 16;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, sheetWidth, sheetHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 0xFC, 0xF5, 0xE0));  // the game's cream
    for (const Placed& p : placed) {
        // A checkerboard shows what is see-through.
        for (int cy = 0; cy < p.surface->h; cy += 12)
            for (int cx = 0; cx < p.surface->w; cx += 12) {
                SDL_Rect cell{p.x + cx, p.y + cy, std::min(12, p.surface->w - cx),
                              std::min(12, p.surface->h - cy)};
                const bool dark = ((cx + cy) / 12) % 2;
                SDL_FillRect(sheet, &cell,
                             dark ? SDL_MapRGB(sheet->format, 0xE4, 0xDC, 0xC8)
                                  : SDL_MapRGB(sheet->format, 0xF4, 0xEE, 0xDC));
            }
        SDL_Rect at{p.x, p.y, p.surface->w, p.surface->h};
        SDL_BlitSurface(p.surface, nullptr, sheet, &at);
        if (!p.label.empty() && font) {
            if (SDL_Surface* text =
                    TTF_RenderUTF8_Blended(font, p.label.c_str(), SDL_Color{0x1F, 0x2A, 0x4D, 255})) {
                SDL_Rect under{p.x + (p.surface->w - text->w) / 2, p.y + p.surface->h + 3, text->w, text->h};
                SDL_BlitSurface(text, nullptr, sheet, &under);
                SDL_FreeSurface(text);
            }
        }
        SDL_FreeSurface(p.surface);
    }
    if (IMG_SavePNG(sheet, argv[1]) != 0) {
        std::fprintf(stderr, "sprite_sheet: cannot write '%s': %s\n", argv[1], IMG_GetError());
        status = 1;
    }
    SDL_FreeSurface(sheet);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return status;
}
