#include "catalogue/XmlController.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <map>
#include <pugixml.hpp>
#include <utility>

#include "engine/platform/Resources.h"

namespace {

// Each record has one button per answer; extra answers would have nowhere to show.
constexpr std::size_t maxAnswers = 4;
// Far more than any screen can show, even at the smallest size a text shrinks to (the shipped texts
// are at most a few hundred bytes): a longer text is cut here, so that nothing downstream has to
// measure, wrap or render megabytes.
constexpr std::size_t maxTextBytes = 4096;
// The largest number the question box shows whole.
constexpr int largestLevelNumber = 9999;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The text of an element as written: all its character data and CDATA sections joined, white
// space and line breaks kept. A missing element reads as empty text.
std::string TextOf(const pugi::xml_node& element) {
    std::string text;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

// Line and column (both from 1) of a byte offset, for error messages a person can follow.
std::string DescribePosition(std::string_view text, std::ptrdiff_t offset) {
    const std::size_t end = offset < 0 ? 0 : std::min(static_cast<std::size_t>(offset), text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte offset " +
           std::to_string(end) + ")";
}

// How a record is named in warnings: by its number, and by its place when the number is no help.
std::string RecordName(const Level& level, std::size_t index) {
    std::string place = "record " + std::to_string(index + 1);  // not const: returned, it is moved
    if (level.levelNumber.empty()) return place;
    return "level " + Quoted(level.levelNumber.substr(0, 40)) + " (" + place + ")";
}

// Cuts a text longer than any screen shows, between whole UTF-8 characters, and says so.
void Bound(std::string& text, std::string_view what, const std::string& record, std::string_view sourceName) {
    if (text.size() <= maxTextBytes) return;
    const std::size_t length = text.size();
    std::size_t cut = maxTextBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    std::cerr << "warning: " << sourceName << ": " << record << ": the " << what << " is " << length
              << " bytes long, far more than a screen shows; it is cut to its first " << cut << " bytes\n";
}

Level ReadLevel(const pugi::xml_node& element, std::size_t index, std::string_view sourceName) {
    Level level;
    level.levelNumber = element.attribute("levelNumber").value();
    level.question = TextOf(element.child("Question"));
    level.extra = TextOf(element.child("Extra"));
    level.correctAnswer = TextOf(element.child("Correct"));
    level.solution = TextOf(element.child("Solution"));

    std::size_t answersWritten = 0;
    for (const pugi::xml_node answer : element.child("Answers").children("Answer")) {
        ++answersWritten;
        if (level.Answers.size() < maxAnswers) level.Answers.push_back(TextOf(answer));
    }
    const std::string record = RecordName(level, index);
    Bound(level.levelNumber, "level number", record, sourceName);
    Bound(level.question, "question", record, sourceName);
    Bound(level.extra, "extra text", record, sourceName);
    Bound(level.correctAnswer, "winning code", record, sourceName);
    Bound(level.solution, "solution", record, sourceName);
    for (std::size_t i = 0; i < level.Answers.size(); ++i)
        Bound(level.Answers[i], "answer " + std::to_string(i + 1), record, sourceName);
    for (const pugi::xml_node word : element.child("Words").children("Word")) {
        const std::string rowWord = word.attribute("for").value();
        if (rowWord.empty()) {
            std::cerr << "warning: " << sourceName << ": " << record
                      << " has a <Word> without the row's word it stands for (for=\"...\"); it is left out\n";
            continue;
        }
        std::string text = TextOf(word);
        Bound(text, "word for " + Quoted(rowWord.substr(0, 40)), record, sourceName);
        level.words.insert_or_assign(rowWord.substr(0, maxTextBytes), std::move(text));
    }
    if (answersWritten > maxAnswers) {
        std::cerr << "warning: " << sourceName << ": level " << Quoted(level.levelNumber) << " has "
                  << answersWritten << " answers; only the first " << maxAnswers
                  << " are kept, since there are only four answer buttons\n";
    }
    return level;
}

// The answer codes a player can give: -1 (a level's own trick, the back key), 0 (a trick of the
// level loop) and the printed answers' 1 to n, written exactly as the game writes them.
bool CanBeGiven(const Level& level) {
    if (level.correctAnswer == "-1" || level.correctAnswer == "0") return true;
    for (std::size_t i = 1; i <= level.Answers.size(); ++i) {
        if (level.correctAnswer == std::to_string(i)) return true;
    }
    return false;
}

// Every record the game could open but never let a player win, or whose number cannot place it, is
// named on stderr; the game still runs, so a designer can play the rest.
void WarnAboutUnplayableRecords(const LevelsContainer& container, std::string_view sourceName) {
    std::map<int, std::size_t> firstWithNumber;
    for (std::size_t i = 0; i < container.Levels.size(); ++i) {
        const Level& level = container.Levels[i];
        const std::string record = RecordName(level, i);
        auto warn = [&](const std::string& what) {
            std::cerr << "warning: " << sourceName << ": " << record << " " << what << "\n";
        };
        if (level.levelNumber.empty()) {
            warn("has no levelNumber attribute");
        } else if (const auto number = ParseLevelNumber(level.levelNumber); !number) {
            warn("has a levelNumber that is not a whole number");
        } else if (*number < 1 || *number > largestLevelNumber) {
            warn("has the number " + std::to_string(*number) + ", outside 1 to " +
                 std::to_string(largestLevelNumber));
        } else if (const auto [first, isNew] = firstWithNumber.try_emplace(*number, i); !isNew) {
            warn("repeats the number of record " + std::to_string(first->second + 1));
        }
        if (level.Answers.empty()) warn("has no answers");
        if (level.correctAnswer.empty()) {
            warn("has no winning code, so it can never be won");
        } else if (!CanBeGiven(level)) {
            warn("has the winning code " + Quoted(level.correctAnswer.substr(0, 40)) +
                 ", which no player can give (-1, 0, or an answer from 1 to " +
                 std::to_string(level.Answers.size()) + "), so it can never be won");
        }
    }
}

}  // namespace

void XmlController::UseResources(const engine::Resources* source) { resources = source; }

LevelsContainer XmlController::ReadXml(std::string_view path) {
    const std::string name = Quoted(path);
    if (resources == nullptr) {
        throw CatalogueError("cannot read the level catalogue " + name +
                             ": no resource folder has been set up to load it from");
    }
    std::string why;
    const std::optional<std::string> text = resources->LoadText(path, &why, kCatalogueLimit);
    if (!text) throw CatalogueError("cannot read the level catalogue: " + why);

    const auto file = resources->Locate(path);
    const std::string sourceName = file ? file->string() : std::string(path);
    LevelsContainer container = ParseXml(*text, sourceName);
    if (container.Levels.empty()) {
        throw CatalogueError("the level catalogue " + Quoted(sourceName) +
                             " has no levels: its <Levels> element holds no <Level> record");
    }
    return container;
}

LevelsContainer XmlController::ParseXml(std::string_view text, std::string_view sourceName) {
    const std::string source = Quoted(sourceName);

    pugi::xml_document document;
    // parse_ws_pcdata_single keeps a text made of white space only (an answer of one space).
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_auto);
    if (!parsed) {
        throw CatalogueError("the level catalogue " + source + " is not well-formed XML: " +
                             parsed.description() + " at " + DescribePosition(text, parsed.offset));
    }

    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "LevelsContainer") {
        throw CatalogueError("the level catalogue " + source + " has the root element <" +
                             std::string(root.name()) + ">; a catalogue starts with <LevelsContainer>");
    }
    const pugi::xml_node levels = root.child("Levels");
    if (!levels) {
        throw CatalogueError("the level catalogue " + source +
                             " has no <Levels> element inside <LevelsContainer>; the records belong there");
    }

    LevelsContainer container;
    for (const pugi::xml_node element : levels.children("Level")) {
        container.Levels.push_back(ReadLevel(element, container.Levels.size(), sourceName));
    }
    WarnAboutUnplayableRecords(container, sourceName);
    return container;
}

const LevelsContainer& XmlController::LoadLevels() {
    LevelsContainer loaded = ReadXml(xmlLocation);
    if (const LanguageInfo& info = InfoOf(currentLanguage); info.catalogue != xmlLocation) {
        if (resources != nullptr && !resources->Locate(info.catalogue)) {
            // Said once a run: the level select and the game controller both read the catalogue.
            static bool told = false;
            if (!std::exchange(told, true)) {
                std::cerr << "warning: there is no " << info.inEnglish << " level catalogue ("
                          << info.catalogue << ".xml) in " << resources->assetsDir().string()
                          << ": the levels are shown in English\n";
            }
        } else {
            LevelsContainer translated = ReadXml(info.catalogue);
            if (translated.Levels.size() == loaded.Levels.size()) {
                loaded = std::move(translated);
            } else {
                std::cerr << "warning: the " << info.inEnglish << " level catalogue " << info.catalogue
                          << " holds " << translated.Levels.size() << " levels and the English one "
                          << loaded.Levels.size() << ": the levels are shown in English\n";
            }
        }
    }
    bakedLevels = std::move(loaded);
    levelsNumber = static_cast<int>(bakedLevels->Levels.size());
    return *bakedLevels;
}

int XmlController::LevelsNumber() { return levelsNumber; }

void XmlController::Reset() {
    resources = nullptr;
    currentLanguage = Language::English;
    bakedLevels.reset();
    levelsNumber = 0;
}
