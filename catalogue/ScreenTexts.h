#pragma once
// A language's table of the screens' texts ("Play", "Oops!", the settings' labels), read from a text
// resource of "key = text" lines: the game names a text by its key, and each language's table says it.
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

class ScreenTexts {
  public:
    // Reads a table's text; `sourceName` names it in warnings. Blank lines and lines starting with '#'
    // are skipped; "\n" in a text is a line break. A line that is not "key = text" and a key written twice
    // (the later wins) are named in a warning on stderr.
    static ScreenTexts Parse(std::string_view text, std::string_view sourceName);

    // This table with every key it lacks taken from `base` (English, which has them all); each key it
    // lacks, and each key `base` does not know (a misspelt key, never shown), is named in a warning.
    ScreenTexts Over(const ScreenTexts& base, std::string_view sourceName) const;

    bool Has(std::string_view key) const { return m_texts.find(key) != m_texts.end(); }
    // The key's text; a key the table lacks is shown as the key itself, so that it is seen and fixed.
    const std::string& Get(std::string_view key) const;
    // The key's text with each "{name}" replaced by its value.
    std::string Format(std::string_view key,
                       std::initializer_list<std::pair<std::string_view, std::string>> values) const;

    const std::map<std::string, std::string, std::less<>>& texts() const { return m_texts; }

  private:
    std::map<std::string, std::string, std::less<>> m_texts;
    mutable std::map<std::string, std::string, std::less<>> m_missing;  // keys shown as themselves
};
