/*
 * Turns the text of a resource into a map from key to text, lays one such map over another, and
 * looks texts up. Parse builds a table, Over joins a language's table with its base, and Format
 * fills in what Get returns. Bad lines and missing keys lead to a warning on stderr and a usable
 * result, not to an error. Get is const yet may add to m_missing.
 */
#include "catalogue/ScreenTexts.h"

#include <iostream>

namespace {

std::string_view Trimmed(std::string_view text) {
    // The carriage return is in the set so that lines ending in CR LF leave no stray character on
    // the text.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsKey(std::string_view key) {
    if (key.empty()) return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.')) return false;
    return true;
}

std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by 'n' is special; any other backslash, even the last
        // character, is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

ScreenTexts ScreenTexts::Parse(std::string_view text, std::string_view sourceName) {
    ScreenTexts table;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        // Moving on before the checks lets each continue below go straight to the next line. On a
        // last line without a line feed, end is text.size(), so "a=b" sets start to 4, past the
        // size 3, and the loop ends.
        start = end + 1;
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        // The first '=' splits the line, so the text itself may hold more of them.
        const std::size_t equals = line.find('=');
        const std::string_view key =
            equals == std::string_view::npos ? line : Trimmed(line.substr(0, equals));
        if (equals == std::string_view::npos || !IsKey(key)) {
            std::cerr
                << "warning: " << sourceName << ": line " << lineNumber
                << " is not \"key = text\" (a key of small letters, digits, '_' and '.'); it is left out\n";
            continue;
        }
        const auto [place, isNew] =
            table.m_texts.insert_or_assign(std::string(key), Unescaped(Trimmed(line.substr(equals + 1))));
        if (!isNew) {
            std::cerr << "warning: " << sourceName << ": line " << lineNumber << " gives \"" << key
                      << "\" again; the later text is kept\n";
        }
    }
    return table;
}

ScreenTexts ScreenTexts::Over(const ScreenTexts& base, std::string_view sourceName) const {
    // Only keys already in this copy are overwritten, so the result has exactly the keys of base.
    // An empty text still counts as given and replaces the one in base.
    ScreenTexts merged = base;
    for (const auto& [key, text] : m_texts) {
        if (!base.Has(key)) {
            std::cerr << "warning: " << sourceName << ": \"" << key
                      << "\" is not a key the game shows; it is left out\n";
            continue;
        }
        merged.m_texts[key] = text;
    }
    for (const auto& [key, text] : base.m_texts) {
        if (!Has(key)) {
            std::cerr << "warning: " << sourceName << ": no text for \"" << key << "\"; it is shown as \""
                      << text << "\"\n";
        }
    }
    return merged;
}

const std::string& ScreenTexts::Get(std::string_view key) const {
    if (const auto found = m_texts.find(key); found != m_texts.end()) return found->second;
    // The key is kept in a map so that the returned reference outlives the argument; later
    // insertions do not move it. It also limits the warning to once per key and table.
    const auto [shown, isNew] = m_missing.try_emplace(std::string(key), key);
    if (isNew) std::cerr << "warning: the screen texts have no \"" << key << "\"; the key is shown\n";
    return shown->second;
}

std::string ScreenTexts::Format(
    std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> values) const {
    std::string text = Get(key);
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + std::string(name) + "}";
        // The search resumes after the inserted value, so a value containing its own mark is not
        // replaced again and the loop ends. With n as "12", "{n} of {n}" is searched again from 2
        // and becomes "12 of 12".
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}
