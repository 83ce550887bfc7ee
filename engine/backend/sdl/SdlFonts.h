#pragma once
// The game's four fonts (the body and display typefaces, regular and bold) opened with SDL_ttf at every
// size asked for, and measuring
// text with them for the text layout. The drawer renders with the same fonts it measures with, and the
// runtime's layout questions measure with another instance over the same files, so both agree.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/text/TextLayout.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf names its font type so

namespace engine::sdl {

// None given (all empty): the shipped ones.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::filesystem::path displayRegular;
    std::filesystem::path displayBold;
    // Cut down to the game's characters and shipped in the game's own assets (fonts/): DejaVu Sans for
    // the body, Snailbrain Rounded (cut from Comfortaa) for display.
    static FontFiles Shipped();
};

class SdlFonts final : public text::TextMeasurer {
  public:
    // Told each problem once (a missing or broken font file, SDL_ttf not starting).
    using Reporter = std::function<void(std::string message)>;

    SdlFonts(FontFiles files, Reporter report);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The font at that size, opened once and kept while used; null when it cannot be had.
    _TTF_Font* Font(int pixels, render::FontFace face);

    std::optional<text::FontMetrics> Metrics(int pixels, render::FontFace face) override;
    int Width(std::string_view utf8, int pixels, render::FontFace face) override;

    // Fonts are stamped with the current tick when used; CloseUnused closes those not used for
    // `keepTicks` ticks (the drawer ticks once a frame).
    void SetTick(std::uint64_t tick) { m_tick = tick; }
    void CloseUnused(std::uint64_t keepTicks);
    std::size_t openFonts() const { return m_fonts.size(); }

  private:
    struct FontFile {
        std::filesystem::path path;
        bool tried = false;
        bool usable = false;
        std::string bytes;  // fonts are opened from memory, so each file is read once for every size
    };
    struct OpenFont {
        _TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SdlLibraries m_libraries{SdlLibraries::Video::No};  // first member: outlives the fonts below
    Reporter m_report;
    FontFile m_files[render::FontFace::kCount];  // by FontFace::Index
    std::unordered_map<int, OpenFont> m_fonts;   // by pixels * FontFace::kCount + FontFace::Index
    std::string m_scratch;                       // SDL_ttf wants NUL-terminated text
    std::uint64_t m_tick = 0;
};

}  // namespace engine::sdl
