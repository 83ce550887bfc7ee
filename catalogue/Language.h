#pragma once
// The languages the game is written in, and how the player's one is chosen: the language asked for on
// the command line, else the one stored by the settings, else the first the system or the browser asks
// for that the game knows, else English.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class Language { English, Spanish };

struct LanguageInfo {
    Language language;
    std::string_view code;         // as locales and browsers write it: "en", "es"
    std::string_view name;         // in its own words, as the settings show it
    std::string_view inEnglish;    // as messages name it
    std::string_view catalogue;    // the resource of its level catalogue
    std::string_view screenTexts;  // the resource of its table of screen texts
    int stored;                    // its value under "vok_language" (0 there: none chosen yet)
};

// Every language, English (the one every other falls back on) first.
std::span<const LanguageInfo> Languages();
const LanguageInfo& InfoOf(Language language);
// The language after `language` in Languages(), the last followed by the first: the settings row's step.
Language NextLanguage(Language language);
// The language stored under "vok_language", if the value names one.
std::optional<Language> StoredLanguage(int value);

// The language of a locale or browser language name: "es", "es_ES.UTF-8", "es-419", "ES@euro" are
// Spanish; "C", "POSIX", an empty name or a language the game does not know give nothing.
std::optional<Language> LanguageOfLocale(std::string_view locale);

// The desktop's language, as the C library's messages choose it: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides (a French LC_ALL over a Spanish LANG is French). `getenv`
// reads one variable; nullptr for one that is not set.
std::vector<std::string> SystemLanguages(const std::function<const char*(const char*)>& getenv);

// Asked (the command line) wins, then the stored choice, then the first system language the game knows.
Language ChooseLanguage(std::string_view asked, int stored, const std::vector<std::string>& system);
