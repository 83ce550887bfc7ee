#pragma once
// One record of the level catalogue, exactly as the "Levels" resource gives it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Level {
    std::string levelNumber;  // decimal text; the number shown and the key of the level's set-up
    std::string question;
    std::string extra;                 // carried with the record, read by nothing
    std::vector<std::string> Answers;  // printed answers in button order, at most four
    std::string correctAnswer;         // decimal text of the winning answer code ("2", "0", "-1")
    std::string solution;              // the hint text of the solution pop-up
    // The words this record's hidden targets lie over, by the word its staging row names (the English
    // one): the Spanish record of level 13 gives "ratón" for the row's "mouse". Element "Words", one
    // <Word for="mouse">ratón</Word> a word; a word not listed is the row's own.
    std::map<std::string, std::string, std::less<>> words;

    // The word of this record's text that a row's `rowWord` stands for.
    const std::string& WordFor(const std::string& rowWord) const {
        const auto found = words.find(rowWord);
        return found == words.end() ? rowWord : found->second;
    }
};

// Reads a level number the way the catalogue writes it: an optional sign and decimal digits, with
// ASCII white space allowed around them, fitting in 32 bits. Anything else gives nothing.
std::optional<int> ParseLevelNumber(std::string_view text);
