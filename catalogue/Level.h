#pragma once
// One record of the level catalogue, exactly as the "Levels" resource gives it.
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
};

// Reads a level number the way the catalogue writes it: an optional sign and decimal digits, with
// ASCII white space allowed around them, fitting in 32 bits. Anything else gives nothing.
std::optional<int> ParseLevelNumber(std::string_view text);
