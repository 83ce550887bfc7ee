/*
 * Opens fonts on demand by pixel size and face, and answers the layout's questions about line
 * metrics and text width from them. Metrics and Width both go through Font, which looks in the map
 * of open fonts first, then reads the face's file into memory if that was not tried yet, and opens
 * the size from those bytes. Each use stamps the font with the current tick, and CloseUnused
 * closes fonts by the age of that stamp. The file bytes stay in memory for the object's whole
 * life, because open fonts read from them.
 */
#include "engine/backend/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/platform/Resources.h"

namespace engine::sdl {

FontFiles FontFiles::Shipped() {
    // The fonts belong to the program, not to a catalogue: a run with --assets elsewhere keeps them.
    const auto fonts = Resources::DefaultAssetsDir() / "fonts";
    // The order must follow the fields of FontFiles: regular, bold, display regular, display bold.
    return {fonts / "DejaVuSans.ttf", fonts / "DejaVuSans-Bold.ttf", fonts / "SnailbrainRounded-Regular.ttf",
            fonts / "SnailbrainRounded-Bold.ttf"};
}

namespace {

// Returns the whole file, or nothing with `reason` filled in; `reason` must not be null.
std::optional<std::string> ReadFontFile(const std::filesystem::path& path, std::string* reason) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        *reason = (std::filesystem::exists(path, ec) ? "not a file: " : "no such file: ") + path.string();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // Streaming an empty file inserts no characters, which sets the fail bit, so an empty file
    // ends here as unreadable too.
    if (!(in && bytes << in.rdbuf())) {
        *reason = "cannot read " + path.string();
        return std::nullopt;
    }
    return std::move(bytes).str();
}

}  // namespace

SdlFonts::SdlFonts(FontFiles files, Reporter report) : m_report(std::move(report)) {
    // Resolved here, not where the files were given: the shipped fonts' folder is named by the
    // application, whose name the runtime sets after its backend was made.
    if (files.regular.empty() && files.bold.empty() && files.displayRegular.empty() &&
        files.displayBold.empty())
        files = FontFiles::Shipped();
    m_files[render::FontFace{render::Typeface::Body, false}.Index()].path = std::move(files.regular);
    m_files[render::FontFace{render::Typeface::Body, true}.Index()].path = std::move(files.bold);
    m_files[render::FontFace{render::Typeface::Display, false}.Index()].path =
        std::move(files.displayRegular);
    m_files[render::FontFace{render::Typeface::Display, true}.Index()].path = std::move(files.displayBold);
}

SdlFonts::~SdlFonts() {
    // Runs before the members are destroyed, while the file bytes the fonts read from and the
    // SDL_ttf library are both still there.
    for (auto& [key, open] : m_fonts) TTF_CloseFont(open.font);
}

TTF_Font* SdlFonts::Font(int pixels, render::FontFace face) {
    // Size and face share one integer without clashing as long as Index() is below kCount. If
    // kCount is 4, size 20 with face 3 gives 83 and size 21 with face 0 gives 84.
    const int key = pixels * render::FontFace::kCount + face.Index();
    if (const auto it = m_fonts.find(key); it != m_fonts.end()) {
        it->second.lastUsed = m_tick;
        return it->second.font;
    }
    if (pixels < 1 || !m_libraries.ok()) return nullptr;
    FontFile& file = m_files[face.Index()];
    // Set before reading, so a missing file is looked for and reported once, not at each text
    // drawn.
    if (!file.tried) {
        file.tried = true;
        std::string reason;
        if (std::optional<std::string> bytes = ReadFontFile(file.path, &reason)) {
            file.bytes = std::move(*bytes);
            file.usable = true;
        } else if (m_report) {
            m_report("cannot load font '" + file.path.string() + "' (" + reason +
                     "); its texts are not drawn");
        }
    }
    if (!file.usable) return nullptr;
    // The stream points into `bytes` without copying, so that string must not change while a font
    // of this face is open.
    SDL_RWops* stream = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // The 1 hands the stream to SDL_ttf, which closes it with the font or when opening fails.
    TTF_Font* font = stream ? TTF_OpenFontRW(stream, 1, pixels) : nullptr;
    if (!font) {
        file.usable = false;  // a broken font file stays broken: report it once
        if (m_report)
            m_report("cannot load font '" + file.path.string() + "' (" + TTF_GetError() +
                     "); its texts are not drawn");
        return nullptr;
    }
    m_fonts.emplace(key, OpenFont{font, m_tick});
    return font;
}

std::optional<text::FontMetrics> SdlFonts::Metrics(int pixels, render::FontFace face) {
    TTF_Font* font = Font(pixels, face);
    if (!font) return std::nullopt;
    return text::FontMetrics{.height = TTF_FontHeight(font),
                             .lineSkip = TTF_FontLineSkip(font),
                             .ascent = TTF_FontAscent(font),
                             .descent = TTF_FontDescent(font)};
}

int SdlFonts::Width(std::string_view utf8, int pixels, render::FontFace face) {
    // Empty text is answered without opening a font.
    if (utf8.empty()) return 0;
    TTF_Font* font = Font(pixels, face);
    if (!font) return 0;
    m_scratch.assign(utf8);
    int width = 0;
    if (TTF_SizeUTF8(font, m_scratch.c_str(), &width, nullptr) != 0) return 0;
    return width;
}

void SdlFonts::CloseUnused(std::uint64_t keepTicks) {
    for (auto it = m_fonts.begin(); it != m_fonts.end();) {
        // With tick 100 and `keepTicks` 60, a font last used at 40 is closed and one used at 41
        // stays; 0 closes them all. Pointers that Font gave out for closed fonts are dead
        // afterwards, while a later request reopens the size from the bytes in memory.
        if (m_tick - it->second.lastUsed >= keepTicks) {
            TTF_CloseFont(it->second.font);
            it = m_fonts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
