// The snailbrain executable: reads the command line, puts the game on SDL and runs it in a window, or
// headless for a screenshot or an automation script.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#if defined(__EMSCRIPTEN__)
#include "app/Browser.h"
#endif
#include "app/CommandLine.h"
#include "app/TemporaryPreferences.h"
#include "catalogue/Language.h"
#include "catalogue/XmlController.h"
#include "engine/automation/ScriptConsole.h"
#include "engine/backend/sdl/RasterCache.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/WindowLoop.h"
#include "scene/ConsoleCommands.h"
#include "scene/StartGame.h"

namespace {

int Run(const command_line::Options& line) {
#if defined(__EMSCRIPTEN__)
    if (!line.runtime.headless) {
        if (!browser::InPage()) {
            // Under Node (the browser build's tests) there is no page to draw in.
            std::cerr << "snailbrain: cannot open a window: there is no display (this build shows the game "
                         "in a web "
                         "page)\n(try --headless --screenshot 2 menu.png)\n";
            return 1;
        }
        engine::RuntimeOptions options = line.runtime;
        browser::DefaultOptions(options);
        return browser::Run(StartGame(options, std::make_unique<engine::sdl::SdlBackend>(browser::Fonts())));
    }
#endif
    const auto game = StartGame(line.runtime, std::make_unique<engine::sdl::SdlBackend>());
    engine::Runtime& runtime = *game;

    if (line.script) {
        engine::ScriptConsole console(runtime, std::cout, std::cerr);
        AddGameCommands(console);
        if (*line.script == "-") return console.Run(std::cin, "-");
        std::ifstream file(*line.script);
        if (!file) {
            std::cerr << "snailbrain: cannot read the script '" << *line.script << "'\n";
            return 2;
        }
        // A file known to be too long is refused before any of it runs (a stream is cut where it passes).
        std::error_code ec;
        if (const auto size = std::filesystem::file_size(*line.script, ec);
            !ec && size > engine::ScriptConsole::kScriptLimit) {
            std::cerr << "snailbrain: the script '" << *line.script << "' is " << size
                      << " bytes, more than the " << engine::ScriptConsole::kScriptLimit
                      << " a script may hold\n";
            return 2;
        }
        return console.Run(file, *line.script);
    }
    if (line.screenshotSeconds) {
        const auto frames = static_cast<int>(std::lround(*line.screenshotSeconds * 60));
        for (int i = 0; i < frames && !runtime.application().quitRequested(); ++i) runtime.Step(1.0f / 60);
        std::string error;
        if (!runtime.Screenshot(line.screenshotFile, &error)) {
            std::cerr << "snailbrain: cannot write the screenshot '" << line.screenshotFile << "': " << error
                      << "\n";
            return 1;
        }
        return 0;
    }
    if (line.runtime.headless) {
        std::cerr << "snailbrain: --headless needs --screenshot or --script\n";
        return 2;
    }
    engine::WindowLoop loop(runtime);
    if (!loop.Open()) return 1;
    while (loop.Frame()) {
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Rasters of sprites and texts are big, short-lived blocks. glibc raises its mmap threshold each time
    // one is freed, after which they come from the heap and their memory is kept after the drawer lets them
    // go; a fixed threshold returns it at once and keeps memory flat from level to level.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const command_line::Parsed parsed =
        command_line::Parse(std::vector<std::string>(argv + 1, argv + argc), GameOptions());
    switch (parsed.action) {
        case command_line::Parsed::Action::Help:
        case command_line::Parsed::Action::Version:
            if (parsed.action == command_line::Parsed::Action::Help)
                std::cout << command_line::kUsage;
            else
                std::cout << "snailbrain " << SNAILBRAIN_VERSION << "\n";
            // Help that could not be written (a full disk, a closed pipe) is a failure, not a success.
            if (!std::cout.flush()) {
                std::cerr << "snailbrain: cannot write to standard output\n";
                return 1;
            }
            return 0;
        case command_line::Parsed::Action::Error:
            std::cerr << "snailbrain: " << parsed.error << "\n(try --help)\n";
            return 2;
        case command_line::Parsed::Action::Run:
            break;
    }
    command_line::Options line = parsed.options;
#if !defined(__EMSCRIPTEN__)  // the page asks the browser (browser::DefaultOptions)
    // A window plays in the desktop's language; a headless run (a test, a tool) in the one it is told.
    if (!line.runtime.headless)
        line.runtime.systemLanguages =
            SystemLanguages([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
#endif
    // A script or a screenshot never plays on the player's own save unless --prefs names it.
    const bool scratched = (line.script || line.screenshotSeconds) && line.runtime.preferencesFile.empty();
    std::string scratchError;
    const auto scratch = scratched ? TemporaryPreferences::Make(&scratchError) : std::nullopt;
    if (scratched) {
        if (!scratch) {
            std::cerr << "snailbrain: no --prefs given, and no temporary preferences could be made ("
                      << scratchError << "): give --prefs FILE\n";
            return 1;
        }
        line.runtime.preferencesFile = scratch->file();
        std::cerr
            << "snailbrain: no --prefs given: this run keeps its preferences in a fresh temporary file, "
            << scratch->file().string() << ", removed when it ends (the player's own are left alone)\n";
    }
    // Sprites rasterised once are read back from the user's cache on later starts.
#if !defined(__EMSCRIPTEN__)
    engine::sdl::SdlDrawer::SetRasterCache(engine::sdl::RasterCache::DefaultDir(kGameName));
#else
    // A page keeps only its first screen's rasters, in its database (app/browser/pre.js reads them into
    // the folder before main and stores them once that screen has settled): a phone's next start shows
    // the menu and its intro without rasterising them. The folder is in memory, so it stays small.
    if (browser::InPage())
        engine::sdl::SdlDrawer::SetFirstScreenRasterCache(browser::kRasterFolder, 32u << 20);
#endif
    try {
        return Run(line);
    } catch (const CatalogueError& error) {
        // The game cannot be played without its levels: say which file and what is wrong with it.
        std::cerr << "snailbrain: " << error.what() << "\n";
        return 1;
    }
}
