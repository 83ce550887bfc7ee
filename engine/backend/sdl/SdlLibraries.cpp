#include "engine/backend/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {
namespace {
// IMG_Quit is not reference-counted, so we count our own holders; TTF_Init/TTF_Quit and the SDL
// subsystems count themselves.
int g_imageHolders = 0;

void QuitSdlIfUnused() {
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}
}  // namespace

SdlLibraries::SdlLibraries(Video video) {
    if (video == Video::Yes) {
        // Asked for before video starts: crisp pixels on Windows high-DPI screens (other systems ignore it).
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            m_error = std::string("cannot start SDL video (") + SDL_GetError() + ")";
            return;
        }
        m_holdsVideo = true;
    }
    if (TTF_Init() != 0) {
        m_error = std::string("cannot start SDL_ttf (") + TTF_GetError() + ")";
        return;
    }
    // SVG support is built into SDL2_image; PNG is asked for so that pictures read back (the golden ones)
    // load through libpng.
    IMG_Init(IMG_INIT_PNG);
    ++g_imageHolders;
    m_holdsLibraries = true;
}

SdlLibraries::~SdlLibraries() {
    if (m_holdsLibraries) {
        if (--g_imageHolders == 0) IMG_Quit();
        TTF_Quit();
    }
    if (m_holdsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        QuitSdlIfUnused();
    }
}

}  // namespace engine::sdl
