// Frame cost of the animation system with a busy screen: 200 widgets each looping a clip of four
// tracks (one on a child found by path) with an event every pass, and 50 stage pieces cycling
// their animators through entry, shown and exit by triggers. Goal: under 100 us a frame and no
// heap allocation in a steady-state frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"

namespace {

struct PassCounter : engine::Behaviour {
    int passes = 0;
    void Awake() override {
        RegisterOperation("OnPass", [this] { ++passes; });
    }
};

void BM_AnimationFrame(benchmark::State& state) {
    using engine::AnimationClip;
    engine::Scene scene;
    engine::AnimationSystem::Of(scene);
    std::vector<engine::Animator*> animators;
    scene.RegisterScene("Bench", [&](engine::Scene& s) {
        auto& canvas = s.CreateObject("Canvas");
        const auto pulse = std::make_shared<const AnimationClip>(
            AnimationClip("Pulse", 0.8f, engine::WrapMode::Loop)
                .Scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.4f, {1.1f, 1.1f}}, {0.8f, {1, 1}}})
                .Rotation("", {{0, -5}, {0.8f, 5}})
                .AnchoredPosition("Label", {{0, {0, 0}}, {0.4f, {0, 4}}, {0.8f, {0, 0}}})
                .Alpha("Label", {{0, 1}, {0.4f, 0.6f}, {0.8f, 1}})
                .Event(0.8f, "OnPass"));
        for (int i = 0; i < 200; ++i) {
            auto& widget = s.CreateObject("Widget" + std::to_string(i), &canvas);
            s.CreateObject("Label", &widget).AddComponent<engine::Text>();
            widget.AddComponent<PassCounter>();
            widget.AddComponent<engine::Animation>().AddClip(pulse);
        }
        const auto grow = std::make_shared<const AnimationClip>(
            AnimationClip("Grow", 0.25f).Scale("", {{0, {0, 0}}, {0.25f, {1, 1}}}));
        const auto shrink = std::make_shared<const AnimationClip>(
            AnimationClip("Shrink", 0.2f).Scale("", {{0, {1, 1}}, {0.2f, {0, 0}}}));
        const auto rest =
            std::make_shared<const AnimationClip>(AnimationClip("Rest", 0).Scale("", {{0, {0, 0}}}));
        for (int i = 0; i < 50; ++i) {
            auto& piece = s.CreateObject("Piece" + std::to_string(i), &canvas);
            piece.AddComponent<engine::Image>();
            auto& animator = piece.AddComponent<engine::Animator>();
            animator.AddState("Idle", rest)
                .AddState("Entry", grow)
                .AddState("Exit", shrink)
                .AddTransitionFromAnyState("Entry", "Entry")
                .AddTransitionFromAnyState("Exit", "Exit")
                .AddTransitionOnEnd("Exit", "Idle");
            animators.push_back(&animator);
        }
    });
    scene.LoadScene("Bench");
    for (auto* widget : scene.roots().front()->children())
        if (auto* animation = widget->GetComponent<engine::Animation>()) animation->Play();
    std::int64_t frames = 0;
    // Each piece gets a trigger every 20 frames, alternating entry and exit.
    auto step = [&] {
        const std::size_t piece = static_cast<std::size_t>(frames % 20) * 50 / 20;
        if (piece < animators.size()) animators[piece]->SetTrigger((frames / 20) % 2 ? "Exit" : "Entry");
        scene.Tick(1.0f / 60);
        ++frames;
    };
    for (int i = 0; i < 120; ++i) step();  // warm up to a steady state

    const long allocationsBefore = bench_support::AllocationCount();
    const std::int64_t framesBefore = frames;
    for (auto _ : state) step();
    const long allocations = bench_support::AllocationCount() - allocationsBefore;
    const std::int64_t measured = frames - framesBefore;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(measured ? measured : 1));
}
BENCHMARK(BM_AnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
