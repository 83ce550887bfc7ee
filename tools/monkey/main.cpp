// The monkey: plays the real game headless with random, seeded input through the automation console
// and checks after every step that the game still holds together. The same seed plays the same game.
//
//   snailbrain_monkey --seed N --events N [--assets DIR] [--out FILE] [--game SNAILBRAIN] [--check LINE]
//
// A step is one or a few console lines: a tap on a named object or at a random point, a drag of a
// piece, a swipe, the back key, pause and resume, a wait, a jump to a random level, a frame drawn or
// a screenshot now and then. The checks are console lines too (lives, the level index, the input gate after
// quiet, no outcome from another level's timer, preferences that load), so a failing run is written as a
// script that `snailbrain --script` replays: the steps since the game started, cut down to the
// shortest list that still fails the same way, then the check that failed.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/XmlController.h"
#include "engine/automation/ScriptConsole.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "flow/GameController.h"
#include "scene/ConsoleCommands.h"
#include "scene/MainScene.h"
#include "scene/StartGame.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define SNAILBRAIN_HAS_SANITIZER_HOOKS 1
#endif

namespace fs = std::filesystem;

namespace {

struct Options {
    std::uint32_t seed = 1;
    long long events = 1000;
    fs::path assets;
    fs::path out = "monkey-failure.script";
    fs::path game;
    std::vector<std::string> extraChecks;  // more check lines, run after every step
    int shrinkRuns = 150;
};

// xorshift-style generator with our own reductions, so a seed plays the same on every library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t Next() {
        m_state += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int n) { return Below(n) == 0; }

  private:
    std::uint64_t m_state;
};

std::string Quote(const std::string& word) {
    if (word.find_first_of(" \t\"#") == std::string::npos && !word.empty()) return word;
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// Tenths as a decimal number: canvas units or seconds.
std::string Canvas(int tenths) {
    const int magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
}

// One game from its start: a runtime, its console, and the steps it has been given.
class Session {
  public:
    Session(const Options& options, const fs::path& preferences) {
        engine::RuntimeOptions runtimeOptions = GameOptions();
        runtimeOptions.headless = true;
        runtimeOptions.assetsDir = options.assets;
        runtimeOptions.preferencesFile = preferences;
        runtimeOptions.seed = options.seed;
        runtime = engine::sdl::MakeRuntime(runtimeOptions);
        XmlController::ResetForTests();
        XmlController::UseResources(&runtime->resources());
        main_scene::Register(runtime->scene());
        console = std::make_unique<engine::ScriptConsole>(*runtime, out, err);
        AddGameCommands(*console);
        runtime->scene().LoadScene(main_scene::kName);
    }
    ~Session() {
        console.reset();
        runtime.reset();
        XmlController::ResetForTests();
    }

    std::ostringstream out, err;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::ScriptConsole> console;
};

// What a failure looks like from outside, to tell whether a shorter script fails the same way.
struct Fault {
    int status = 0;
    std::string text;  // the expectation's message without its place, a sanitizer's summary, a signal
    bool operator==(const Fault&) const = default;
};

// Level numbers as "1-3,5,7-95" (rounds are kept from 0).
std::string Ranges(const std::set<int>& rounds) {
    std::string text;
    for (auto it = rounds.begin(); it != rounds.end();) {
        const int first = *it;
        int last = first;
        while (++it != rounds.end() && *it == last + 1) ++last;
        if (!text.empty()) text += ',';
        text += std::to_string(first + 1);
        if (last != first) text += '-' + std::to_string(last + 1);
    }
    return text.empty() ? "none" : text;
}

std::string Summary(const std::string& err) {
    std::istringstream lines(err);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("SUMMARY: ", 0) == 0) return line;
        if (found.empty() && line.find(": runtime error: ") != std::string::npos) found = line;
        // "FILE:LINE: message": keep the message, which does not move when lines are cut
        if (found.empty()) {
            const auto first = line.find(": ");
            if (first != std::string::npos && line.find(':') < first) found = line.substr(first + 2);
        }
    }
    return found;
}

class Monkey {
  public:
    explicit Monkey(Options options) : m_options(std::move(options)), m_random(m_options.seed) {
        m_work = fs::temp_directory_path() / ("snailbrain-monkey-" + std::to_string(::getpid()));
        fs::create_directories(m_work);
        m_preferences = m_work / "preferences.txt";
        s_current = this;
    }
    ~Monkey() {
        s_current = nullptr;
        std::error_code error;
        fs::remove_all(m_work, error);
    }

    int Run() {
        std::cout << "monkey: seed " << m_options.seed << ", " << m_options.events << " events on "
                  << m_options.assets.string() << std::endl;
        StartSession();
        for (m_event = 0; m_event < m_options.events; ++m_event) {
            if (m_session->console->quitRequested()) StartSession();  // the game closed itself
            m_steps.emplace_back();
            std::vector<std::string> step = NextStep();
            if (const auto failed = Play(step)) return Fail(*failed);
            for (const std::string& check : Checks()) {
                if (m_session->console->quitRequested()) break;
                if (const auto failed = Play({check})) return Fail(*failed);
            }
            if ((m_event + 1) % 100000 == 0)
                std::cout << "monkey: " << m_event + 1 << " events, level " << Round() + 1 << std::endl;
        }
        std::cout << "monkey: " << m_options.events << " events, " << m_starts << " game starts, "
                  << m_levelsSeen.size() << " levels visited, 0 faults" << std::endl;
        std::cout << "monkey: levels visited " << Ranges(m_levelsSeen) << std::endl;
        return 0;
    }

    // Called by a sanitizer before it ends the process: the steps so far are the replaying script.
    static void OnDeath() {
        if (!s_current) return;
        Monkey& self = *s_current;
        self.WriteScript(Flatten(self.m_steps), {});
        std::cerr << "monkey: the game died at event " << self.m_event << " of seed " << self.m_options.seed
                  << "; the steps since its start are in " << self.m_options.out.string()
                  << " (replay: " << self.ReplayCommand(self.m_options.out) << ")" << std::endl;
    }

  private:
    void StartSession() {
        m_session.reset();
        // A replay starts from the preferences this game started from.
        std::error_code error;
        fs::remove(m_work / "start.prefs", error);
        if (fs::exists(m_preferences)) fs::copy_file(m_preferences, m_work / "start.prefs", error);
        m_session = std::make_unique<Session>(m_options, m_preferences);
        m_steps.clear();
        ++m_starts;
    }

    int Round() const {
        engine::GameObject* object = m_session->runtime->scene().FindWithTag("GameController");
        const GameController* game = object ? object->GetComponent<GameController>() : nullptr;
        return game ? game->_currentRound : -1;
    }
    int LevelCount() const {
        engine::GameObject* object = m_session->runtime->scene().FindWithTag("GameController");
        const GameController* game = object ? object->GetComponent<GameController>() : nullptr;
        return game ? static_cast<int>(game->_allLevels.size()) : 0;
    }

    // A selector that names exactly this object.
    std::string SelectorOf(engine::GameObject& object) const {
        const std::string path = object.Path();
        const std::vector<engine::GameObject*> all = m_session->console->Match(path, false);
        if (all.size() <= 1) return path;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == &object) return path + "[" + std::to_string(i) + "]";
        return path;
    }

    void Targets(std::vector<engine::GameObject*>& buttons, std::vector<engine::GameObject*>& pieces) const {
        m_session->runtime->scene().ForEachObject([&](engine::GameObject& object) {
            if (!object.activeInHierarchy()) return;
            if (object.name().find_first_of("[]/\"") != std::string::npos) return;
            if (const auto* button = object.GetComponent<engine::Button>(); button && button->interactable)
                buttons.push_back(&object);
            else if (const auto* collider = object.GetComponent<engine::Collider2D>();
                     collider && collider->takesPart())
                pieces.push_back(&object);
        });
    }

    std::string RandomPoint() {
        return Canvas(m_random.Between(-6400, 6400)) + " " + Canvas(m_random.Between(-3600, 3600));
    }
    std::string Seconds(int low, int high) { return Canvas(m_random.Between(low, high)); }  // tenths

    std::vector<std::string> NextStep() {
        std::vector<engine::GameObject*> buttons, pieces;
        Targets(buttons, pieces);
        std::vector<std::string> step;
        const int roll = m_random.Below(100);
        if (roll < 30 && !(buttons.empty() && pieces.empty())) {
            const int pick = m_random.Below(static_cast<int>(buttons.size() + pieces.size()));
            engine::GameObject& target = pick < static_cast<int>(buttons.size())
                                             ? *buttons[static_cast<std::size_t>(pick)]
                                             : *pieces[static_cast<std::size_t>(pick) - buttons.size()];
            step.push_back("tap " + Quote(SelectorOf(target)));
        } else if (roll < 42 && !pieces.empty()) {
            engine::GameObject& piece =
                *pieces[static_cast<std::size_t>(m_random.Below(static_cast<int>(pieces.size())))];
            step.push_back("dragby " + Quote(SelectorOf(piece)) + " " + Canvas(m_random.Between(-60, 60)) +
                           " " + Canvas(m_random.Between(-40, 40)) + " " + Seconds(1, 8));
        } else if (roll < 55) {
            step.push_back("tapat " + RandomPoint());
        } else if (roll < 62) {
            step.push_back("swipe " + RandomPoint() + " " + RandomPoint() + " " + Seconds(1, 5));
        } else if (roll < 66) {
            step.push_back("key back");
        } else if (roll < 70) {
            step.push_back("pause");
            step.push_back("wait " + Seconds(0, 20));
            step.push_back("resume");
        } else if (roll < 82) {
            step.push_back("wait " + Seconds(0, 30));
        } else if (roll < 90) {
            step.push_back("frames " + std::to_string(m_random.Between(1, 12)));
        } else if (roll < 97 && LevelCount() > 0) {
            const int number = m_random.Between(1, LevelCount());
            step.push_back("goto " + std::to_string(number));
            // No timer of the level left behind may win or lose this one in its first moments.
            step.push_back("frames 20");
            step.push_back("expect round " + std::to_string(number - 1));
        } else if (m_random.OneIn(10)) {
            step.push_back("screenshot " + (m_work / "frame.png").string());
        } else {
            // Drawn as a window would show it: the drawer's work without the PNG encoder's, which
            // would otherwise take most of a long run's time.
            step.push_back("draw " + std::to_string(m_random.Between(1, 3)));
        }
        return step;
    }

    std::vector<std::string> Checks() {
        std::vector<std::string> checks{"expect lives 999+", "expect round-inside"};
        if (m_random.OneIn(8)) checks.push_back("settle 2");
        if (m_random.OneIn(200)) checks.push_back("expect preferences load");
        checks.insert(checks.end(), m_options.extraChecks.begin(), m_options.extraChecks.end());
        return checks;
    }

    // Runs lines and keeps them; returns the failing line's fault.
    std::optional<std::pair<std::string, Fault>> Play(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            if (m_session->console->quitRequested()) return std::nullopt;
            try {
                m_session->console->RunLine(line);
            } catch (const engine::ScriptConsole::Failure& failure) {
                return std::make_pair(line, Fault{failure.status, failure.message});
            }
            // What passed is kept for the replay, but for the checks that only look: a shorter replay
            // must fail on the same check as the run did.
            if (line.rfind("expect ", 0) != 0) m_steps.back().push_back(line);
            if (const int round = Round(); round >= 0) m_levelsSeen.insert(round);
        }
        return std::nullopt;
    }

    std::string ReplayCommand(const fs::path& script) const {
        const fs::path prefs = script.string() + ".prefs";
        return m_options.game.string() + " --headless --assets " + m_options.assets.string() + " --seed " +
               std::to_string(m_options.seed) + " --prefs " + prefs.string() + " --script " +
               script.string() + " (copy " + script.string() + ".start-prefs to " + prefs.string() +
               " first, if it exists)";
    }

    void WriteScript(const std::vector<std::string>& lines, const std::string& failing) const {
        std::ofstream file(m_options.out);
        file << "# monkey seed " << m_options.seed
             << ": the steps since the game started, then the check that failed\n";
        for (const std::string& line : lines) file << line << '\n';
        if (!failing.empty()) file << failing << '\n';
        std::error_code error;
        const fs::path startPrefs = m_options.out.string() + ".start-prefs";
        fs::remove(startPrefs, error);
        if (fs::exists(m_work / "start.prefs")) fs::copy_file(m_work / "start.prefs", startPrefs, error);
    }

    // Runs a script in a fresh game process, from the preferences the failing game started from.
    Fault Replay(const std::vector<std::string>& lines, const std::string& failing) {
        const fs::path script = m_work / "candidate.script";
        {
            std::ofstream file(script);
            for (const std::string& line : lines) file << line << '\n';
            file << failing << '\n';
        }
        const fs::path prefs = m_work / "candidate.prefs";
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(m_work))
            if (entry.path().filename().string().rfind("candidate.prefs", 0) == 0)
                fs::remove(entry.path(), error);
        if (fs::exists(m_work / "start.prefs")) fs::copy_file(m_work / "start.prefs", prefs, error);
        const fs::path errFile = m_work / "candidate.err";
        const std::string command = "'" + m_options.game.string() + "' --headless --assets '" +
                                    m_options.assets.string() + "' --seed " + std::to_string(m_options.seed) +
                                    " --prefs '" + prefs.string() + "' --script '" + script.string() +
                                    "' >/dev/null 2>'" + errFile.string() + "'";
        const int raw = std::system(command.c_str());
        std::ifstream in(errFile);
        const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Fault fault;
        fault.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        fault.text = fault.status == 0 ? "" : Summary(err);
        return fault;
    }

    // Cuts whole steps away while the script still fails the same way: halves, then quarters, down
    // to single steps, within a budget of game runs.
    using Steps = std::vector<std::vector<std::string>>;
    static std::vector<std::string> Flatten(const Steps& steps) {
        std::vector<std::string> lines;
        for (const auto& step : steps) lines.insert(lines.end(), step.begin(), step.end());
        return lines;
    }
    Steps Shrink(Steps lines, const std::string& failing, const Fault& want) {
        int runs = 0;
        for (std::size_t chunk = lines.size() / 2; chunk >= 1 && runs < m_options.shrinkRuns; chunk /= 2) {
            for (std::size_t start = 0; start < lines.size() && runs < m_options.shrinkRuns;) {
                Steps shorter(lines.begin(), lines.begin() + static_cast<long>(start));
                const std::size_t end = std::min(lines.size(), start + chunk);
                shorter.insert(shorter.end(), lines.begin() + static_cast<long>(end), lines.end());
                ++runs;
                if (Replay(Flatten(shorter), failing) == want)
                    lines = std::move(shorter);
                else
                    start += chunk;
            }
            if (chunk == 1) break;
        }
        std::cout << "monkey: shrinking took " << runs << " runs of the game" << std::endl;
        return lines;
    }

    int Fail(const std::pair<std::string, Fault>& failed) {
        const auto& [line, fault] = failed;
        std::cerr << "monkey: FAULT at event " << m_event << " of seed " << m_options.seed << ": " << line
                  << ": " << fault.text << std::endl;
        Steps steps = m_steps;
        WriteScript(Flatten(steps), line);
        if (!m_options.game.empty() && fs::exists(m_options.game)) {
            const Fault want = Replay(Flatten(steps), line);
            if (want.status == 0) {
                std::cerr << "monkey: the whole script does not fail in a fresh game; kept it unshortened"
                          << std::endl;
            } else {
                steps = Shrink(steps, line, want);
                WriteScript(Flatten(steps), line);
            }
        }
        const std::vector<std::string> lines = Flatten(steps);
        std::cerr << "monkey: " << lines.size() + 1 << " lines replay it: " << ReplayCommand(m_options.out)
                  << std::endl;
        return 1;
    }

    Options m_options;
    Random m_random;
    fs::path m_work, m_preferences;
    std::unique_ptr<Session> m_session;
    Steps m_steps;
    std::set<int> m_levelsSeen;
    long long m_event = 0;
    long long m_starts = 0;
    static inline Monkey* s_current = nullptr;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::cerr
        << "snailbrain_monkey: " << problem
        << "\nusage: snailbrain_monkey --seed N --events N [--assets DIR] [--out FILE] [--game SNAILBRAIN]"
           " [--check LINE]... [--shrink-runs N]\n";
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Options options;
    const fs::path self = fs::weakly_canonical(fs::absolute(argv[0])).parent_path();
    options.game = self / "app" / "snailbrain";
    options.assets = SNAILBRAIN_SOURCE_DIR "/assets";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) Usage(arg + " needs a value");
            return argv[++i];
        };
        try {
            if (arg == "--seed")
                options.seed = static_cast<std::uint32_t>(std::stoul(value()));
            else if (arg == "--events")
                options.events = std::stoll(value());
            else if (arg == "--assets")
                options.assets = fs::absolute(value());
            else if (arg == "--out")
                options.out = fs::absolute(value());
            else if (arg == "--game")
                options.game = fs::absolute(value());
            else if (arg == "--check")
                options.extraChecks.push_back(value());
            else if (arg == "--shrink-runs")
                options.shrinkRuns = std::stoi(value());
            else
                Usage("unknown option '" + arg + "'");
        } catch (const std::logic_error&) {
            Usage(arg + " takes a whole number");
        }
    }
    options.out = fs::absolute(options.out);
#ifdef SNAILBRAIN_HAS_SANITIZER_HOOKS
    __sanitizer_set_death_callback(&Monkey::OnDeath);
#endif
    try {
        Monkey monkey(options);
        return monkey.Run();
    } catch (const CatalogueError& error) {
        std::cerr << "snailbrain_monkey: " << error.what() << "\n";
        return 2;
    }
}
