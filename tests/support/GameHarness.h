#pragma once
// Runs the real "MainScene" headless on a test catalogue, driven through the automation console,
// the same driver people use, so a test reads like a script.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "catalogue/XmlController.h"
#include "engine/automation/ScriptConsole.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Runtime.h"
#include "flow/GameController.h"
#include "scene/ConsoleCommands.h"
#include "scene/StartGame.h"
#include "screens/UIController.h"
#include "staging/LevelsController.h"

namespace testing_support {

inline std::filesystem::path SourcePath(const std::string& relative) {
    return std::filesystem::path(SNAILBRAIN_SOURCE_DIR) / relative;
}

class GameHarness {
  public:
    // `catalogue` is a folder under tests/data, or "" for the game's own assets.
    // `systemReducesMotion`: the game starts as on a system that asks for less motion.
    explicit GameHarness(const std::string& catalogue = "numbered95", const std::string& preferences = "",
                         int width = 1280, int height = 720, bool systemReducesMotion = false) {
        m_preferences = preferences;
        if (m_preferences.empty()) {
            m_preferences =
                std::filesystem::temp_directory_path() / ("snailbrain-test-" + std::to_string(::getpid()) +
                                                          "-" + std::to_string(Counter()++) + ".txt");
            std::filesystem::remove(m_preferences);
            m_ownsPreferences = true;
        }
        engine::RuntimeOptions options = GameOptions();
        options.headless = true;
        options.assetsDir = catalogue.empty() ? SourcePath("assets") : SourcePath("tests/data/" + catalogue);
        options.preferencesFile = m_preferences;
        options.seed = 1;
        options.width = width;
        options.height = height;
        options.systemReducesMotion = systemReducesMotion;
        runtime = ::StartGame(options, std::make_unique<engine::sdl::SdlBackend>());
        console = std::make_unique<engine::ScriptConsole>(*runtime, out, err);
        AddGameCommands(*console);
    }
    ~GameHarness() {
        console.reset();
        runtime.reset();
        XmlController::Reset();
        if (m_ownsPreferences) std::filesystem::remove(m_preferences);
    }

    // Runs console lines; a failure fails the test with the console's message and the line.
    void Run(const std::string& script) {
        std::istringstream lines(script);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            try {
                console->RunLine(line);
            } catch (const engine::ScriptConsole::Failure& failure) {
                ADD_FAILURE() << "line " << number << " \"" << line << "\": " << failure.message;
                return;
            }
        }
    }
    // Opens the menu and starts a game, ready for input.
    void StartGame() { Run("wait 1.8\ntap PlayButton\nwait 0.6"); }

    engine::Scene& scene() { return runtime->scene(); }
    engine::GameObject& Find(const std::string& selector, bool includeInactive = true) {
        return console->Resolve(selector, includeInactive);
    }
    GameController& game() { return *scene().FindWithTag("GameController")->GetComponent<GameController>(); }
    LevelsController& staging() {
        return *scene().FindWithTag("GameController")->GetComponent<LevelsController>();
    }
    UIController& ui() { return *Find("UIController").GetComponent<UIController>(); }
    const std::filesystem::path& preferencesFile() const { return m_preferences; }

    std::ostringstream out, err;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::ScriptConsole> console;

  private:
    static int& Counter() {
        static int counter = 0;
        return counter;
    }
    std::filesystem::path m_preferences;
    bool m_ownsPreferences = false;
};

}  // namespace testing_support
