// The snailbrain executable: reads the command line, puts the game on SDL and runs it in a window, or
// headless for a screenshot or an automation script.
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

#if defined(__EMSCRIPTEN__)
#include "app/Browser.h"
#endif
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

constexpr const char* kUsage = R"(Usage: snailbrain [options]

A trick-quiz game: 95 levels, many with a hidden trick.

Options:
  --windowed WxH             open a window of that size (default 1280x720)
  --fullscreen               fill the screen
  --headless                 no window and no sound (with --screenshot or --script)
  --assets DIR               the assets folder (default: found next to the executable)
  --prefs FILE               the stored preferences file
  --seed N                   fix the random numbers
  --screenshot SECONDS FILE  run SECONDS of game time headless, write the frame as PNG, exit
  --script FILE              run an automation script headless ("-" reads standard input)
  --help                     show this help
  --version                  show the version
)";

struct CommandLine {
    engine::RuntimeOptions runtime = GameOptions();
    std::optional<float> screenshotSeconds;
    std::string screenshotFile;
    std::optional<std::string> script;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "snailbrain: " << problem << "\n(try --help)\n";
    std::exit(2);
}

// A path option's value: refused when empty, or when it names a folder where a file is wanted.
std::string FilePath(const std::string& option, const std::string& path) {
    if (path.empty()) Usage(option + " needs a file name, not an empty one");
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        Usage(option + " needs a file, and '" + path + "' is a folder");
    return path;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (...) {
        return false;
    }
    return width >= 160 && height >= 90 && width <= 16384 && height <= 16384;
}

CommandLine Parse(int argc, char** argv) {
    CommandLine line;
    auto value = [&](int& i, const char* option) -> std::string {
        if (i + 1 >= argc) Usage(std::string(option) + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else if (arg == "--version") {
            std::cout << "snailbrain " << SNAILBRAIN_VERSION << "\n";
            std::exit(0);
        } else if (arg == "--windowed") {
            if (!ParseSize(value(i, "--windowed"), line.runtime.width, line.runtime.height))
                Usage("--windowed takes a size like 1280x720");
        } else if (arg == "--fullscreen") {
            line.runtime.fullscreen = true;
        } else if (arg == "--headless") {
            line.runtime.headless = true;
        } else if (arg == "--assets") {
            line.runtime.assetsDir = value(i, "--assets");
            if (line.runtime.assetsDir.empty()) Usage("--assets needs a folder, not an empty name");
        } else if (arg == "--prefs") {
            line.runtime.preferencesFile = FilePath("--prefs", value(i, "--prefs"));
        } else if (arg == "--seed") {
            const std::string seed = value(i, "--seed");
            char* end = nullptr;
            // unsigned long long: "-1" wraps to a value above the range on every platform, where an
            // unsigned long of 32 bits (the browser's) would take it for 4294967295.
            const unsigned long long n = std::strtoull(seed.c_str(), &end, 10);
            if (seed.empty() || *end || n > 0xffffffffULL) Usage("--seed takes a whole number");
            line.runtime.seed = static_cast<std::uint32_t>(n);
        } else if (arg == "--screenshot") {
            const std::string seconds = value(i, "--screenshot");
            char* end = nullptr;
            const float s = std::strtof(seconds.c_str(), &end);
            if (seconds.empty() || *end || !(s >= 0) || s > 3600)
                Usage("--screenshot takes SECONDS and FILE");
            line.screenshotSeconds = s;
            line.screenshotFile = FilePath("--screenshot", value(i, "--screenshot"));
        } else if (arg == "--script") {
            line.script = FilePath("--script", value(i, "--script"));
        } else {
            Usage("unknown option '" + arg + "'");
        }
    }
    if (line.screenshotSeconds || line.script) line.runtime.headless = true;
    return line;
}

int Run(const CommandLine& line) {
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
        const int frames = static_cast<int>(*line.screenshotSeconds * 60 + 0.5f);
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
    const CommandLine line = Parse(argc, argv);
    // Sprites rasterised once are read back from the user's cache on later starts.
#if !defined(__EMSCRIPTEN__)  // a browser's files are in memory: a cache there would only cost memory
    engine::sdl::SdlDrawer::SetRasterCache(engine::sdl::RasterCache::DefaultDir(kGameName));
#endif
    try {
        return Run(line);
    } catch (const CatalogueError& error) {
        // The game cannot be played without its levels: say which file and what is wrong with it.
        std::cerr << "snailbrain: " << error.what() << "\n";
        return 1;
    }
}
