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

void BM_BombLevelFrame(benchmark::State& state) {
    const auto prefs = std::filesystem::temp_directory_path() / "snailbrain-bench-levels.txt";
    std::filesystem::remove(prefs);
    engine::RuntimeOptions options = GameOptions();
    options.headless = true;
    options.assetsDir = kAssets;
    options.preferencesFile = prefs;
    options.seed = 1;
    const auto game = StartGame(options, std::make_unique<engine::sdl::SdlBackend>());
    engine::Runtime& runtime = *game;
    std::ostringstream out, err;
    engine::ScriptConsole console(runtime, out, err);
    AddGameCommands(console);
    for (const char* line : {"wait 1.8", "tap PlayButton", "wait 0.6", "goto 59", "wait 0.5", "tap bubbles1"})
        console.RunLine(line);

    // The countdown keeps running, but from far enough up that it never reaches 0 during the run:
    // a loss stages the level again, which is not a steady frame.
    auto& bomb = *console.Resolve("Level59BombController", false).GetComponent<levels::Bomb>();
    bomb.countdown.from = 1000000;
    bomb.reset();
    for (int i = 0; i < 180; ++i) runtime.Step(1.0f / 60);  // three ticks: warm and steady

    const long allocationsBefore = bench_support::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        runtime.Step(1.0f / 60);
        ++frames;
    }
    const long allocations = bench_support::AllocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    state.counters["ticks"] = static_cast<double>(1000000 - bomb.countdown.count);
    if (bomb.countdown.count == bomb.countdown.from) state.SkipWithError("the countdown did not run");
    XmlController::Reset();
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_BombLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_WordTargetsFrame(benchmark::State& state) {
    const auto prefs = std::filesystem::temp_directory_path() / "snailbrain-bench-word-targets.txt";
    std::filesystem::remove(prefs);
    engine::RuntimeOptions options = GameOptions();
    options.headless = true;
    options.assetsDir = kAssets;
    options.preferencesFile = prefs;
    options.seed = 1;
    const auto game = StartGame(options, std::make_unique<engine::sdl::SdlBackend>());
    engine::Runtime& runtime = *game;
    std::ostringstream out, err;
    engine::ScriptConsole console(runtime, out, err);
    AddGameCommands(console);
    for (const char* line : {"wait 1.8", "tap PlayButton", "wait 0.6", "goto 53", "wait 1"})
        console.RunLine(line);

    const long allocationsBefore = bench_support::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        runtime.Step(1.0f / 60);
        ++frames;
    }
    const long allocations = bench_support::AllocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    XmlController::Reset();
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_WordTargetsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
