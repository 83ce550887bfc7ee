#pragma once
// Keeps SDL2_image and SDL2_ttf (and, when asked, SDL's video subsystem) initialised while any holder
// lives. Several backends may hold one at once; the last to go shuts down what the first started, and
// SDL_Quit runs once nothing of SDL is left initialised. Main thread only, like all of SDL's video.
#include <string>

namespace engine::sdl {

class SdlLibraries {
  public:
    enum class Video { No, Yes };

    explicit SdlLibraries(Video video);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // False when a library failed to start; error() then says which and why.
    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

  private:
    bool m_holdsLibraries = false;
    bool m_holdsVideo = false;
    std::string m_error;
};

}  // namespace engine::sdl
