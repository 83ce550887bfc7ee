#pragma once
// The runtime's platform on SDL2: a window with its event pump, off-screen pictures, the fonts and the
// sound card, all from this folder. The only place that puts them together.
#include <memory>

#include "engine/backend/sdl/SdlFonts.h"
#include "engine/runtime/Backend.h"
#include "engine/runtime/Runtime.h"

namespace engine::sdl {

class SdlBackend final : public Backend {
  public:
    explicit SdlBackend(FontFiles fonts = {});

    std::unique_ptr<Window> OpenWindow(const WindowSettings& settings, std::string* error) override;
    std::unique_ptr<OffscreenSurface> OpenOffscreen(int width, int height,
                                                    const std::filesystem::path& assetsDir) override;
    std::unique_ptr<TextFonts> OpenFonts() override;
    std::unique_ptr<AudioDevice> OpenAudio() override;
    Application::Launcher Launcher() override;

  private:
    FontFiles m_fonts;
};

// A runtime on this backend: what the tests, the tools and the benchmarks run the game on.
std::unique_ptr<Runtime> MakeRuntime(const RuntimeOptions& options);

}  // namespace engine::sdl
