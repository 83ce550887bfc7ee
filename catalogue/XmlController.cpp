#include "catalogue/XmlController.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <pugixml.hpp>

#include "engine/platform/Resources.h"

namespace {

// Each record has one button per answer; extra answers would have nowhere to show.
constexpr std::size_t maxAnswers = 4;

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

Level ReadLevel(const pugi::xml_node& element, std::string_view sourceName) {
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
    if (answersWritten > maxAnswers) {
        std::cerr << "warning: " << sourceName << ": level " << Quoted(level.levelNumber) << " has "
                  << answersWritten << " answers; only the first " << maxAnswers
                  << " are kept, since there are only four answer buttons\n";
    }
    return level;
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
    const std::optional<std::string> text = resources->LoadText(path, &why);
    if (!text) throw CatalogueError("cannot read the level catalogue: " + why);

    const auto file = resources->Locate(path);
    const std::string sourceName = file ? file->string() : std::string(path);
    return ParseXml(*text, sourceName);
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
        container.Levels.push_back(ReadLevel(element, sourceName));
    }
    return container;
}

const LevelsContainer& XmlController::LoadLevels() {
    LevelsContainer loaded = ReadXml(xmlLocation);
    bakedLevels = std::move(loaded);
    levelsNumber = static_cast<int>(bakedLevels->Levels.size());
    return *bakedLevels;
}

int XmlController::LevelsNumber() { return levelsNumber; }

void XmlController::ResetForTests() {
    resources = nullptr;
    bakedLevels.reset();
    levelsNumber = 0;
}
