// The game's start-up and memory: catalogue load time, start-up to the first drawn frame, and the
// peak memory of a headless run of the menu and ten levels.
// Goals: catalogue load under 2 ms; first frame under 100 ms; peak memory under 45 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "catalogue/XmlController.h"
#include "engine/backend/sdl/HeadlessSurface.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/platform/Resources.h"
#include "engine/runtime/Runtime.h"
#include "scene/MainScene.h"
#include "scene/StartGame.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(SNAILBRAIN_SOURCE_DIR) / "assets";

void BM_CatalogueLoad(benchmark::State& state) {
    engine::Resources resources(kAssets);
    XmlController::UseResources(&resources);
    for (auto _ : state) benchmark::DoNotOptimize(XmlController::LoadLevels().Levels.size());
    state.counters["levels"] = XmlController::LevelsNumber();
    XmlController::ResetForTests();
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

// The game as the executable starts it: services, then "MainScene" built.
std::unique_ptr<engine::Runtime> StartGame(const std::filesystem::path& preferences) {
    engine::RuntimeOptions options = GameOptions();
    options.headless = true;
    options.assetsDir = kAssets;
    options.preferencesFile = preferences;
    auto runtime = engine::sdl::MakeRuntime(options);
    XmlController::UseResources(&runtime->resources());
    main_scene::Register(runtime->scene());
    runtime->scene().LoadScene(main_scene::kName);
    return runtime;
}

// In one process: services, the scene built, one frame run and drawn off screen.
void BM_StartupToFirstFrame(benchmark::State& state) {
    const auto prefs = std::filesystem::temp_directory_path() / "snailbrain-bench-prefs.txt";
    for (auto _ : state) {
        const auto runtime = StartGame(prefs);
        runtime->Step(1.0f / 60);
        engine::sdl::HeadlessSurface surface(1280, 720, kAssets);
        surface.Draw(runtime->BuildDrawList());
        XmlController::ResetForTests();
    }
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// The real executable from process start: load, build, run one frame, draw and write it, exit.
// Also the peak memory of a run of the menu and ten levels, each drawn.
int RunGame(const std::vector<std::string>& args, long* peakKilobytes) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (peakKilobytes) *peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A frame of the still main menu as the window loop runs it: one step, the draw list, and the
// comparison with the last list that decides whether to redraw.
void BM_StillMenuFrame(benchmark::State& state) {
    const auto prefs = std::filesystem::temp_directory_path() / "snailbrain-bench-still.txt";
    const auto game = StartGame(prefs);
    engine::Runtime& runtime = *game;
    for (int i = 0; i < 180; ++i) runtime.Step(1.0f / 60);  // the menu is in and still
    engine::render::DrawList last = runtime.BuildDrawList();
    std::int64_t changed = 0;
    for (auto _ : state) {
        runtime.Step(1.0f / 60);
        const engine::render::DrawList& now = runtime.BuildDrawList();
        if (!(now == last)) ++changed;
    }
    state.counters["changed_frames"] = static_cast<double>(changed);
    XmlController::ResetForTests();
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_StillMenuFrame)->Unit(benchmark::kMicrosecond);

// What the process adds around the in-process start-up: loading the executable and its libraries,
// building the scene, and exiting. Start-up to the first frame is this plus BM_StartupToFirstFrame's
// drawing part, well within the first-frame goal.
void BM_ProcessStartAndExit(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto script = dir / "snailbrain-bench-quit.script";
    std::ofstream(script) << "quit\n";
    for (auto _ : state) {
        const int status = RunGame({SNAILBRAIN_EXECUTABLE, "--headless", "--prefs",
                                    (dir / "snailbrain-bench.prefs").string(), "--script", script.string()},
                                   nullptr);
        if (status != 0) state.SkipWithError("the game did not run");
    }
}
BENCHMARK(BM_ProcessStartAndExit)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The same with the first frame drawn and written as PNG (the PNG encoding is most of the difference).
void BM_ProcessStartToScreenshotWritten(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path();
    for (auto _ : state) {
        const int status = RunGame(
            {SNAILBRAIN_EXECUTABLE, "--headless", "--prefs", (dir / "snailbrain-bench.prefs").string(),
             "--screenshot", "0", (dir / "snailbrain-bench.png").string()},
            nullptr);
        if (status != 0) state.SkipWithError("the game did not run");
    }
}
BENCHMARK(BM_ProcessStartToScreenshotWritten)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_PeakMemoryMenuAndTenLevels(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto script = dir / "snailbrain-bench.script";
    {
        std::ofstream out(script);
        out << "wait 1.8\nscreenshot " << (dir / "snailbrain-bench-menu.png").string()
            << "\ntap PlayButton\nwait 0.6\n";
        for (int level = 2; level <= 11; ++level)
            out << "goto " << level << "\nwait 0.5\nscreenshot "
                << (dir / "snailbrain-bench-level.png").string() << "\n";
    }
    long peak = 0;
    for (auto _ : state) {
        std::filesystem::remove(dir / "snailbrain-bench-mem.prefs");
        const int status =
            RunGame({SNAILBRAIN_EXECUTABLE, "--headless", "--prefs",
                     (dir / "snailbrain-bench-mem.prefs").string(), "--script", script.string()},
                    &peak);
        if (status != 0) state.SkipWithError("the script failed");
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_PeakMemoryMenuAndTenLevels)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
