/*
 * One constant table holds a row per language, and the lookups here are linear searches over it.
 * ChooseLanguage passes the command-line name and then the system's locales through
 * LanguageOfLocale, with the stored number tried between them through StoredLanguage. Nothing is
 * kept between calls, so they may come in any order.
 */
#include "catalogue/Language.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Row order matters: NextLanguage steps through it, and the first row is the fallback of InfoOf.
// No row may have 0 as its stored value, or an unset choice would count as that language.
constexpr std::array<LanguageInfo, 2> kLanguages{{
    {Language::English, "en", "English", "English", "Levels", "ScreenTexts", 1},
    {Language::Spanish, "es", "Español", "Spanish", "Levels.es", "ScreenTexts.es", 2},
}};

}  // namespace

std::span<const LanguageInfo> Languages() { return kLanguages; }

const LanguageInfo& InfoOf(Language language) {
    for (const LanguageInfo& info : kLanguages)
        if (info.language == language) return info;
    return kLanguages.front();
}

Language NextLanguage(Language language) {
    // With two rows, Spanish at index 1 gives (1 + 1) % 2 = 0, so it steps back to English.
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i].language == language) return kLanguages[(i + 1) % kLanguages.size()].language;
    return kLanguages.front().language;
}

std::optional<Language> StoredLanguage(int value) {
    for (const LanguageInfo& info : kLanguages)
        if (info.stored == value) return info.language;
    return std::nullopt;
}

std::optional<Language> LanguageOfLocale(std::string_view locale) {
    // The language is the letters before the territory ("_ES", "-419"), the encoding (".UTF-8") or
    // the modifier ("@euro").
    const std::size_t end = std::min(locale.find_first_of("_-.@"), locale.size());
    // Without a separator the search gives npos, which min turns into the whole length: "es" stays
    // whole, while "ES@euro" is cut to "ES" and then lowered.
    std::string code(locale.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const LanguageInfo& info : kLanguages)
        if (code == info.code) return info.language;
    return std::nullopt;
}

std::vector<std::string> SystemLanguages(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (value != nullptr && *value != '\0') return {value};
    }
    return {};
}

Language ChooseLanguage(std::string_view asked, int stored, const std::vector<std::string>& system) {
    if (const auto language = LanguageOfLocale(asked)) return *language;
    if (const auto language = StoredLanguage(stored)) return *language;
    for (const std::string& locale : system)
        if (const auto language = LanguageOfLocale(locale)) return *language;
    return Language::English;
}
