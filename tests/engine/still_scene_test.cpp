// When a scene has nothing to do until an input or a due time, which the window loop sleeps through:
// what keeps a scene busy, when its next timed sequence or delayed call falls due, that skipping the
// quiet time runs what falls due as frames would have, and that the loop stops stepping a still scene.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/Backend.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/WindowLoop.h"
#include "tests/support/SceneHarness.h"

using engine::Behaviour;
using engine::Routine;
using engine::Scene;
using testing_support::SceneHarness;

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

struct Quiet : Behaviour {};

struct Busy : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

struct BusyInFixedSteps : Behaviour {
    void FixedUpdate() override {}
};

// Works only while `working` is set; otherwise says it had nothing to do.
struct SometimesBusy : Behaviour {
    bool working = false;
    void FixedUpdate() override {
        if (!working) return Behaviour::FixedUpdate();
    }
};

struct Waiter : Behaviour {
    std::vector<double> woke;
    std::vector<double> called;
    void Awake() override {
        RegisterOperation("call", [this] { called.push_back(scene().time().time); });
    }
    Routine After(float seconds) {
        co_await engine::Seconds(seconds);
        woke.push_back(scene().time().time);
    }
    Routine EveryFrame() {
        for (;;) co_await engine::NextFrame();
    }
};

// Seconds until the scene has something to do; infinity for nothing.
double UntilDue(const Scene& scene) { return scene.NextDueTime() - scene.time().time; }

}  // namespace

TEST(StillScene, ComponentsWithAnUpdateOfTheirOwnKeepTheSceneBusyUnlessTheySayTheyHadNothingToDo) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> add;
        bool busy;
    };
    const std::vector<Case> cases = {
        {"no update of its own", [](engine::GameObject& o) { o.AddComponent<Quiet>(); }, false},
        {"its own Update", [](engine::GameObject& o) { o.AddComponent<Busy>(); }, true},
        {"its own FixedUpdate", [](engine::GameObject& o) { o.AddComponent<BusyInFixedSteps>(); }, true},
        {"its own Update, disabled", [](engine::GameObject& o) { o.AddComponent<Busy>().SetEnabled(false); },
         false},
        {"its own Update, on an inactive object",
         [](engine::GameObject& o) {
             o.AddComponent<Busy>();
             o.SetActive(false);
         },
         false},
        {"an update that says it had nothing to do",
         [](engine::GameObject& o) { o.AddComponent<SometimesBusy>(); }, false},
        {"an update that worked",
         [](engine::GameObject& o) { o.AddComponent<SometimesBusy>().working = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneHarness h;
        h.Build([&](Scene& s) { c.add(s.CreateObject("o")); });
        h.Frames(3);  // started, and through at least one fixed step
        EXPECT_EQ(UntilDue(h.scene), c.busy ? 0 : kNever);
    }
}

TEST(StillScene, ANewComponentKeepsTheSceneBusyUntilItHasStartedAndRun) {
    SceneHarness h;
    Scene* scene = nullptr;
    h.Build([&](Scene& s) { scene = &s; });
    h.Frames(2);
    EXPECT_EQ(UntilDue(h.scene), kNever);
    scene->CreateObject("late").AddComponent<Quiet>();
    EXPECT_EQ(UntilDue(h.scene), 0);
    h.Frames(2);
    EXPECT_EQ(UntilDue(h.scene), kNever);
}

TEST(StillScene, TheFirstTimedSequenceOrDelayedCallToFallDueIsTheNextDueTime) {
    SceneHarness h;
    Waiter* w = nullptr;
    h.Build([&](Scene& s) { w = &s.CreateObject("o").AddComponent<Waiter>(); });
    h.Frames(2);
    w->Invoke("call", 2.0f);
    w->StartCoroutine(w->After(1.5f));
    EXPECT_NEAR(UntilDue(h.scene), 1.5, 1e-6);
    w->StopAllCoroutines();
    EXPECT_NEAR(UntilDue(h.scene), 2.0, 1e-6);
    w->CancelInvoke();
    EXPECT_EQ(UntilDue(h.scene), kNever);
    w->StartCoroutine(w->EveryFrame());
    EXPECT_EQ(UntilDue(h.scene), 0);
}

// The window loop sleeps through the quiet frames: it skips the time they would have taken, up to a
// frame before the due time, and runs that frame. What falls due must run in the frame it would have.
TEST(StillScene, SkippingTheQuietFramesRunsWhatFallsDueInTheSameFrameAsRunningThemAll) {
    const float frame = 1.0f / 60;
    SceneHarness everyFrame(frame), skipping(frame);
    Waiter* a = nullptr;
    Waiter* b = nullptr;
    everyFrame.Build([&](Scene& s) { a = &s.CreateObject("o").AddComponent<Waiter>(); });
    skipping.Build([&](Scene& s) { b = &s.CreateObject("o").AddComponent<Waiter>(); });
    for (Waiter* w : {a, b}) {
        w->Invoke("call", 1.0f);
        w->StartCoroutine(w->After(2.5f));
    }
    everyFrame.Seconds(3);

    // Frames of real time come and go; the sleeper wakes a frame's time before the due time.
    double slept = 0;
    while (skipping.scene.time().time < everyFrame.scene.time().time - 1e-9) {
        const double untilDue = UntilDue(skipping.scene);
        if (untilDue > 2 * frame) {
            const double frames = std::floor(untilDue / frame) - 1;
            skipping.scene.SkipTime(frames * frame);
            slept += frames * frame;
        }
        skipping.Frames(1);
    }
    EXPECT_GT(slept, 2.0);
    ASSERT_EQ(a->called.size(), 1u);
    ASSERT_EQ(b->called.size(), 1u);
    EXPECT_NEAR(b->called[0], a->called[0], 1e-6);
    ASSERT_EQ(b->woke.size(), 1u);
    EXPECT_NEAR(b->woke[0], a->woke[0], 1e-6);
    // The fixed steps the quiet frames would have run are counted as run.
    const auto steps = static_cast<long long>(skipping.scene.time().fixedStepCount);
    EXPECT_NEAR(steps, static_cast<long long>(everyFrame.scene.time().fixedStepCount), 1);
}

TEST(StillScene, APlayingClipOrAnAnimatorWithSomewhereToGoKeepsTheSceneBusy) {
    SceneHarness h;
    engine::AnimationSystem::Of(h.scene);
    engine::Animation* animation = nullptr;
    engine::Animator* animator = nullptr;
    h.Build([&](Scene& s) {
        animation = &s.CreateObject("clip").AddComponent<engine::Animation>();
        animation->AddClip(engine::AnimationClip("Pause", 0.5f));
        animator = &s.CreateObject("states").AddComponent<engine::Animator>();
        animator->AddState("Hidden", engine::AnimationClip("Hidden", 0))
            .AddState("Entry", engine::AnimationClip("Entry", 0.5f))
            .AddState("Shown", engine::AnimationClip("Shown", 0))
            .AddTransitionFromAnyState("Enter", "Entry")
            .AddTransition("Shown", "Leave", "Hidden")
            .AddTransitionOnEnd("Entry", "Shown");
    });
    h.Frames(2);
    EXPECT_EQ(UntilDue(h.scene), kNever);

    animation->Play("Pause");
    EXPECT_EQ(UntilDue(h.scene), 0);
    h.Seconds(0.6);
    EXPECT_EQ(UntilDue(h.scene), kNever);

    animator->SetTrigger("Enter");
    EXPECT_EQ(UntilDue(h.scene), 0);
    h.Seconds(0.3);
    EXPECT_TRUE(animator->IsInState("Entry"));
    EXPECT_EQ(UntilDue(h.scene), 0);
    h.Seconds(0.3);
    EXPECT_TRUE(animator->IsInState("Shown"));
    EXPECT_EQ(UntilDue(h.scene), kNever);
    animator->SetTrigger("Leave");
    EXPECT_EQ(UntilDue(h.scene), 0);
    h.Frames(2);
    EXPECT_TRUE(animator->IsInState("Hidden"));
    EXPECT_EQ(UntilDue(h.scene), kNever);
}

TEST(StillScene, AQueuedEventAHeldPointerOrABackKeyNotYetReadKeepsTheSceneBusy) {
    SceneHarness h(0.01f);  // frames shorter than the fixed step: some frames run none
    engine::Input& input = engine::InstallInput(h.scene).input();
    h.Build([](Scene& s) { s.CreateObject("o").AddComponent<Quiet>(); });
    h.Frames(3);
    EXPECT_EQ(UntilDue(h.scene), kNever);

    input.PointerDown(10, 10);
    EXPECT_EQ(UntilDue(h.scene), 0);
    h.Frames(5);
    EXPECT_EQ(UntilDue(h.scene), 0) << "the pointer is held";
    input.PointerUp(10, 10);
    h.Frames(1);
    EXPECT_EQ(UntilDue(h.scene), 0) << "the frame after the release still sees it";
    h.Frames(1);
    EXPECT_EQ(UntilDue(h.scene), kNever);

    // A back key waits for the next fixed step, which a short frame may not run.
    while (h.scene.time().fixedTime + engine::GameTime::kFixedStep <= h.scene.time().time + 0.01 + 1e-9)
        h.Frames(1);  // the next frame runs no fixed step
    input.KeyDown(engine::Key::Back);
    h.Frames(1);
    EXPECT_EQ(UntilDue(h.scene), 0);
    h.Frames(3);
    EXPECT_EQ(UntilDue(h.scene), kNever);
}

TEST(StillScene, AColliderMovedSinceTheLastFixedStepKeepsTheSceneBusyUntilAStepHasSeenIt) {
    SceneHarness h(0.01f);
    h.scene.AddSystem<engine::PhysicsSystem>();
    engine::GameObject* piece = nullptr;
    h.Build([&](Scene& s) {
        piece = &s.CreateObject("piece");
        piece->AddComponent<engine::BoxCollider2D>().isTrigger = true;
        s.CreateObject("target").AddComponent<engine::BoxCollider2D>().isTrigger = true;
    });
    h.Frames(4);
    EXPECT_EQ(UntilDue(h.scene), kNever);

    piece->transform().localPosition = {5, 0, 0};
    EXPECT_EQ(UntilDue(h.scene), 0);
    h.Frames(2);  // 0.02 s: one fixed step at least
    EXPECT_EQ(UntilDue(h.scene), kNever);

    piece->SetActive(false);
    EXPECT_EQ(UntilDue(h.scene), 0);
    h.Frames(2);
    EXPECT_EQ(UntilDue(h.scene), kNever);
}

namespace {

// A window that shows nothing: counts what it is asked, and hands the loop the events a test gives it.
struct FakeWindow final : engine::Window {
    int presented = 0;
    int pendingMoves = 0;
    engine::render::DrawList last;
    int PumpEvents(engine::Input& input, engine::Display&, engine::Application&, int) override {
        const int events = pendingMoves;
        for (; pendingMoves > 0; --pendingMoves) input.PointerMove(1, 1);
        return events;
    }
    bool Present(const engine::render::DrawList& list) override {
        if (presented > 0 && list == last) return false;
        last = list;
        ++presented;
        return true;
    }
    bool needsRefresh() const override { return false; }
    int shownAfter = -1;  // frames presented when FirstFrameShown came; -1 for never
    void FirstFrameShown() override {
        if (shownAfter < 0) shownAfter = presented;
    }
    int settledCalls = 0;
    void FirstScreenSettled() override { ++settledCalls; }
    int prepareCalls = 0;
    int stillToPrepare = 0;  // calls that report more to make
    bool Prepare(const engine::render::DrawList&) override {
        ++prepareCalls;
        return stillToPrepare-- > 0;
    }
    int pixelWidth() const override { return 1280; }
    int pixelHeight() const override { return 720; }
};

// A sound card that notes when it was asked to get ready, as the window's presented count then.
struct FakeSound final : engine::AudioDevice {
    FakeWindow** window = nullptr;  // the backend's window, once it has one
    int preparedAfter = -1;         // frames presented when Prepare came; -1 for never
    void Prepare() override {
        if (preparedAfter < 0) preparedAfter = *window ? (*window)->presented : 0;
    }
    void Play(const engine::AudioClip&) override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    void SetListenerVolume(float) override {}
    float listenerVolume() const override { return 1.0f; }
    const std::string& lastStartedClip() const override { return none; }
    std::string none = kNoClip;
};

struct FakeBackend final : engine::Backend {
    FakeWindow* window = nullptr;
    FakeSound* sound = nullptr;
    std::unique_ptr<engine::Window> OpenWindow(const engine::WindowSettings&, std::string*) override {
        auto made = std::make_unique<FakeWindow>();
        window = made.get();
        return made;
    }
    std::unique_ptr<engine::OffscreenSurface> OpenOffscreen(int, int, const std::filesystem::path&) override {
        return nullptr;
    }
    std::unique_ptr<engine::TextFonts> OpenFonts() override { return nullptr; }
    std::unique_ptr<engine::AudioDevice> OpenAudio() override {
        auto made = std::make_unique<FakeSound>();
        made->window = &window;
        sound = made.get();
        return made;
    }
    engine::Application::Launcher Launcher() override { return {}; }
};

// A game over the fake backend, its scene "Still" built by the given recipe and loaded.
struct FakeGame {
    FakeGame(const char* prefsName, std::function<void(Scene&)> build, bool sound = false)
        : options(Options(prefsName, sound)), runtime(options, MakeBackend()) {
        runtime.scene().RegisterScene("Still", std::move(build));
        runtime.scene().LoadScene("Still");
    }
    ~FakeGame() { std::filesystem::remove(options.preferencesFile); }

    static engine::RuntimeOptions Options(const char* prefsName, bool sound) {
        engine::RuntimeOptions options;
        options.silent = !sound;
        options.assetsDir = SNAILBRAIN_SOURCE_DIR "/tests/data/plain3";
        options.preferencesFile = std::filesystem::temp_directory_path() / prefsName;
        return options;
    }
    std::unique_ptr<FakeBackend> MakeBackend() {
        auto backend = std::make_unique<FakeBackend>();
        fake = backend.get();
        return backend;
    }

    engine::RuntimeOptions options;
    FakeBackend* fake = nullptr;  // owned by the runtime
    engine::Runtime runtime;
};

}  // namespace

// Driven as a browser drives it, a turn never waits, so whether it steps is told by the frame count.
TEST(StillWindowLoop, AStillSceneIsNotSteppedUntilAnEventComesAndABusyOneIsSteppedEveryTurn) {
    for (const bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "a component with its own update" : "nothing to do");
        FakeGame game("snailbrain-still-loop-prefs.txt", [busy](Scene& s) {
            engine::GameObject& o = s.CreateObject("o");
            if (busy) o.AddComponent<Busy>();
        });
        engine::Runtime& runtime = game.runtime;
        FakeBackend& fake = *game.fake;
        engine::WindowLoop loop(runtime);
        ASSERT_TRUE(loop.Open());
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(loop.Frame(engine::WindowLoop::Wait::Never));
        EXPECT_EQ(loop.still(), !busy);

        const std::uint64_t frames = runtime.scene().time().frameCount;
        for (int i = 0; i < 5; ++i) loop.Frame(engine::WindowLoop::Wait::Never);
        EXPECT_EQ(runtime.scene().time().frameCount - frames, busy ? 5u : 0u);

        fake.window->pendingMoves = 1;
        loop.Frame(engine::WindowLoop::Wait::Never);
        EXPECT_EQ(runtime.scene().time().frameCount - frames, busy ? 6u : 1u)
            << "an event is stepped at once";
        EXPECT_EQ(fake.window->presented, 1) << "nothing changed on screen";
    }
}

// A window still making what shows next is given a frame at every turn until it is done; with nothing
// upcoming it is not asked at all.
TEST(StillWindowLoop, AWindowPreparingTheNextScreenKeepsTheLoopAwakeUntilItIsDone) {
    for (const bool upcoming : {false, true}) {
        SCOPED_TRACE(upcoming ? "an object upcoming" : "nothing upcoming");
        FakeGame game("snailbrain-prepare-loop-prefs.txt", [upcoming](Scene& s) {
            engine::GameObject& next = s.CreateObject("next");
            next.SetActive(false);
            if (upcoming) s.SetUpcoming({&next});
        });
        FakeBackend& fake = *game.fake;
        engine::WindowLoop loop(game.runtime);
        ASSERT_TRUE(loop.Open());
        fake.window->stillToPrepare = 6;
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(loop.Frame(engine::WindowLoop::Wait::Never));
        EXPECT_EQ(loop.still(), !upcoming);
        for (int i = 0; i < 6; ++i) loop.Frame(engine::WindowLoop::Wait::Never);
        EXPECT_TRUE(loop.still()) << "done preparing";
        EXPECT_EQ(fake.window->prepareCalls, upcoming ? 7 : 0);
    }
}

// The sound card is opened once the first frame is on screen, never before it (it would hold that frame
// up), and the first screen's pictures are kept for a next start once that screen has settled: the loop
// still, the time of an intro past.
TEST(StillWindowLoop, WhatWaitsForTheFirstScreenIsDoneOnceItIsShownAndOnceItSettles) {
    FakeGame game(
        "snailbrain-sound-loop-prefs.txt", [](Scene& s) { s.CreateObject("o"); }, true);
    FakeBackend& fake = *game.fake;
    ASSERT_NE(fake.sound, nullptr);
    engine::WindowLoop loop(game.runtime);
    ASSERT_TRUE(loop.Open());
    EXPECT_EQ(fake.sound->preparedAfter, -1) << "not while the window opens";
    ASSERT_TRUE(loop.Frame(engine::WindowLoop::Wait::Never));
    EXPECT_EQ(fake.window->settledCalls, 0) << "the first frame presented: not still yet";
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.Frame(engine::WindowLoop::Wait::Never));
    EXPECT_EQ(fake.sound->preparedAfter, 1);
    EXPECT_EQ(fake.window->shownAfter, 1);
    ASSERT_TRUE(loop.still());
    EXPECT_EQ(fake.window->settledCalls, 0) << "still, but an intro could still be to come";
    game.runtime.scene().SkipTime(engine::WindowLoop::kFirstScreenSeconds);
    fake.window->pendingMoves = 1;  // wakes the still loop, as its timer at that time would
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.Frame(engine::WindowLoop::Wait::Never));
    EXPECT_EQ(fake.window->settledCalls, 1) << "once, when the loop is still after that";
}
