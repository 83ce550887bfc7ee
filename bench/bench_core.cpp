// Frame cost of the engine core: 1,000 active behaviours with frame and fixed-step updates, 200
// running timed sequences and 200 pending delayed calls. Goal: under 50 us a frame and no heap
// allocation in a steady-state frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/AllocationCounter.h"
#include "engine/core/Scene.h"

namespace {

struct Busy : engine::Behaviour {
    float value = 0;
    int calls = 0;
    void Awake() override {
        RegisterOperation("tick", [this] { ++calls; });
    }
    void Update() override { value += scene().time().deltaTime; }
    void FixedUpdate() override { value -= scene().time().Delta() * 0.5f; }
    engine::Routine Pulse(float period) {
        for (;;) {
            co_await engine::Seconds(period);
            value += 1;
            co_await engine::NextFrame();
        }
    }
};

void BM_CoreFrame(benchmark::State& state) {
    engine::Scene scene;
    std::vector<Busy*> busy;
    scene.RegisterScene("Bench", [&](engine::Scene& s) {
        auto& root = s.CreateObject("Root");
        for (int i = 0; i < 1000; ++i) {
            auto& parent = i % 10 == 0 ? root : *root.children().back();
            std::string name = "B";
            name += std::to_string(i);
            busy.push_back(&s.CreateObject(std::move(name), &parent).AddComponent<Busy>());
        }
    });
    scene.LoadScene("Bench");
    for (std::size_t i = 0; i < 200; ++i)
        busy[i]->StartCoroutine(busy[i]->Pulse(0.05f + 0.001f * static_cast<float>(i)));
    // 200 repeating delayed calls stay pending for ever; they fall due now and then.
    for (std::size_t i = 0; i < 200; ++i)
        busy[500 + i]->InvokeRepeating("tick", 0.1f, 0.25f + 0.01f * static_cast<float>(i));
    for (int i = 0; i < 120; ++i) scene.Tick(1.0f / 60);  // warm up to a steady state

    long allocationsBefore = bench_support::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        scene.Tick(1.0f / 60);
        ++frames;
    }
    const long allocations = bench_support::AllocationCount() - allocationsBefore;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1));
    state.counters["routines"] = static_cast<double>(scene.runningRoutineCount());
    state.counters["invokes"] = static_cast<double>(scene.pendingInvokeCount());
}
BENCHMARK(BM_CoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
