// Draws the game's icon as PNGs for the desktop's icon theme, with the rasteriser the game draws its
// sprites with (SDL2_image):
//   icon_png ICON.svg OUT_DIR NAME SIZE...   writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: icon_png ICON.svg OUT_DIR NAME SIZE...\n";
        return 2;
    }
    for (int i = 4; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 4096) {
            std::cerr << "icon_png: '" << argv[i] << "' is not a size from 1 to 4096\n";
            return 2;
        }
        SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
        if (in) SDL_RWclose(in);
        if (!icon) {
            std::cerr << "icon_png: cannot draw " << argv[1] << ": " << IMG_GetError() << "\n";
            return 1;
        }
        const std::string side = std::to_string(size);
        const auto dir = std::filesystem::path(argv[2]) / (side + "x" + side) / "apps";
        std::filesystem::create_directories(dir);
        const auto out = dir / (std::string(argv[3]) + ".png");
        const bool written = IMG_SavePNG(icon, out.string().c_str()) == 0;
        SDL_FreeSurface(icon);
        if (!written) {
            std::cerr << "icon_png: cannot write " << out.string() << ": " << IMG_GetError() << "\n";
            return 1;
        }
    }
    return 0;
}
