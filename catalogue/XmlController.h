#pragma once
// Loads the level catalogue from the "Levels" text resource and keeps it for the whole process.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "catalogue/Language.h"
#include "catalogue/LevelsContainer.h"

namespace engine {
class Resources;
}

// A catalogue that cannot be used: the resource is missing, is not well-formed XML, or lacks the
// elements every catalogue has. The message names the resource and says what is wrong with it.
class CatalogueError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class XmlController {
  public:
    XmlController() = delete;

    // Where text resources come from. The resources object must outlive every later load.
    static void UseResources(const engine::Resources* resources);

    // The most a catalogue file may hold (the game's is under 50 KB): a larger one is refused before it is
    // read or parsed.
    static constexpr std::size_t kCatalogueLimit = 8u << 20;

    // Loads the text resource named `path` and reads it as a catalogue document; one with no records
    // cannot be played and is an error, and so is one larger than kCatalogueLimit.
    static LevelsContainer ReadXml(std::string_view path);

    // Reads a catalogue document from its text; `sourceName` names it in error messages. A text far
    // longer than a screen shows is cut, and every record that can never be won, or whose number is
    // missing, not a number, out of range or repeated, is named in a warning on stderr.
    static LevelsContainer ParseXml(std::string_view text, std::string_view sourceName);

    // The language whose catalogue LoadLevels reads: "Levels" is English, "Levels.es" Spanish (the same
    // records with the same level numbers and winning codes, in other words).
    static void UseLanguage(Language language) { currentLanguage = language; }
    static Language language() { return currentLanguage; }

    // Reads the current language's catalogue and keeps it. On failure the error leaves here and nothing
    // is stored. A language other than English whose catalogue is missing, or holds another number of
    // records than the English one (a translation half done), is said on stderr and English is read.
    static const LevelsContainer& LoadLevels();

    // Number of records in the catalogue loaded last; 0 before any load.
    static int LevelsNumber();

    // Forgets the loaded catalogue and the resource source: a game started later in the same process
    // (the next test) reads its own.
    static void Reset();

  private:
    static constexpr std::string_view xmlLocation = "Levels";

    static inline const engine::Resources* resources = nullptr;
    static inline std::optional<LevelsContainer> bakedLevels;
    static inline int levelsNumber = 0;
    static inline Language currentLanguage = Language::English;
};
