// Frame cost of the busiest level scene: level 59, six bubbles, the OK button and a bomb whose
// countdown ticks every second, on the real game headless. Goal: under 50 us of frame logic a frame
// and no heap allocation in a steady frame (the tick frames included). And of level 53, whose hidden
// target keeps to its letter of the question every frame: the same goals.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "bench/AllocationCounter.h"
#include "catalogue/XmlController.h"
#include "engine/automation/ScriptConsole.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Runtime.h"
#include "levels/protocol/Countdown.h"
#include "scene/ConsoleCommands.h"
#include "scene/StartGame.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(SNAILBRAIN_SOURCE_DIR) / "assets";

// A headless game on a fresh store of its own, with the console's game commands, for one benchmark.
struct BenchGame {
    explicit BenchGame(const char* storeName)
        : prefs(FreshStore(storeName)),
          game(StartGame(Options(prefs), std::make_unique<engine::sdl::SdlBackend>())),
          console(*game, out, err) {
        AddGameCommands(console);
    }
    ~BenchGame() {
        XmlController::Reset();
        std::filesystem::remove(prefs);
    }
    static std::filesystem::path FreshStore(const char* name) {
        auto path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove(path);
        return path;
    }
    static engine::RuntimeOptions Options(const std::filesystem::path& prefs) {
        engine::RuntimeOptions options = GameOptions();
        options.headless = true;
        options.assetsDir = kAssets;
        options.preferencesFile = prefs;
        options.seed = 1;
        return options;
    }
    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) console.RunLine(line);
    }
    // Steps a frame per iteration and counts the allocations a frame makes.
    void TimeFrames(benchmark::State& state) {
        const long allocationsBefore = bench_support::AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state) {
            game->Step(1.0f / 60);
            ++frames;
        }
        const long allocations = bench_support::AllocationCount() - allocationsBefore;
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    }

    std::filesystem::path prefs;
    std::unique_ptr<engine::Runtime> game;
    std::ostringstream out, err;
    engine::ScriptConsole console;
};

void BM_BombLevelFrame(benchmark::State& state) {
    BenchGame bench("snailbrain-bench-levels.txt");
    bench.Run({"wait 1.8", "tap PlayButton", "wait 0.6", "goto 59", "wait 0.5", "tap bubbles1"});

    // The countdown keeps running, but from far enough up that it never reaches 0 during the run:
    // a loss stages the level again, which is not a steady frame.
    auto& bomb = *bench.console.Resolve("Level59BombController", false).GetComponent<levels::Bomb>();
    bomb.countdown.from = 1000000;
    bomb.reset();
    for (int i = 0; i < 180; ++i) bench.game->Step(1.0f / 60);  // three ticks: warm and steady

    bench.TimeFrames(state);
    state.counters["ticks"] = static_cast<double>(1000000 - bomb.countdown.count);
    if (bomb.countdown.count == bomb.countdown.from) state.SkipWithError("the countdown did not run");
}
BENCHMARK(BM_BombLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_WordTargetsFrame(benchmark::State& state) {
    BenchGame bench("snailbrain-bench-word-targets.txt");
    bench.Run({"wait 1.8", "tap PlayButton", "wait 0.6", "goto 53", "wait 1"});
    bench.TimeFrames(state);
}
BENCHMARK(BM_WordTargetsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
