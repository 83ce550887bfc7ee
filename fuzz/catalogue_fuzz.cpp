// Fuzzes the level catalogue loader: any bytes as a catalogue file end in a catalogue or a
// CatalogueError, never a crash, a hang or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "catalogue/XmlController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        std::cerr.setstate(std::ios::failbit);  // warnings about odd records would flood the run
        return true;
    }();
    (void)quiet;
    try {
        const LevelsContainer levels =
            XmlController::ParseXml(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
        for (const Level& level : levels.Levels) (void)level.question.size();
    } catch (const CatalogueError&) {
    }
    return 0;
}
