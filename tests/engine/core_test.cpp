// The engine core's rules: lifecycle, game time, timed sequences, delayed calls, destruction.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "tests/support/SceneHarness.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Routine;
using engine::Scene;
using testing_support::SceneHarness;

namespace {

// Writes every lifecycle call into a shared journal.
struct Recorder : Behaviour {
    // Borrowed from the test, which must keep the vector alive as long as the recorder can still
    // be called. When it stays null, Note writes nothing and only the two counters tell what
    // happened.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    int updates = 0, fixedUpdates = 0;
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override {
        ++updates;
        Note("update");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        Note("fixed");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Sequencer : Behaviour {
    std::vector<std::string> steps;
    // Minus one stands for "not resumed yet", since a real resume stores the scene time, which
    // starts at zero or later.
    double resumedAt = -1;
    std::uint64_t resumedFrame = 0;

    // The tag is taken by value on purpose. A coroutine keeps its parameters in its own frame, so
    // the copy is still there after the wait, when a reference to the caller's temporary string
    // would dangle.
    Routine WaitThenNote(float seconds, std::string tag) {
        steps.push_back(tag + ":begin");
        co_await engine::Seconds(seconds);
        resumedAt = scene().time().time;
        resumedFrame = scene().time().frameCount;
        steps.push_back(tag + ":end");
    }
    // Has no end of its own, so it runs until a stop, a deactivation or a destruction ends it. The
    // tag is noted before the wait, so starting it already adds one entry and each later frame
    // adds one more.
    Routine Forever(std::string tag) {
        for (;;) {
            steps.push_back(tag);
            co_await engine::NextFrame();
        }
    }
    // Notes the step count before it waits, so the first entry is made by the call that starts it,
    // with no fixed step needed. A count of 4 therefore notes steps 0 to 3, and a last wait
    // follows the final note.
    Routine EachFixedStep(int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back("fixed@" + std::to_string(scene().time().fixedStepCount));
            co_await engine::NextFixedStep();
        }
    }
};

struct Counter : Behaviour {
    int calls = 0;
    // The name "count" exists only once the component has been woken. Invoke relies on that, and
    // the template test uses HasOperation("count") as its proof that Awake has run.
    void Awake() override {
        RegisterOperation("count", [this] { ++calls; });
    }
};

}  // namespace

TEST(Lifecycle, BuildWakesEveryComponentBeforeAnyIsEnabledThenStartsBeforeFirstUpdate) {
    // Declared before the harness, so it is destroyed after it, because the recorders in the scene
    // hold a pointer to this vector.
    std::vector<std::string> journal;
    SceneHarness h;
    // The journal and label are set after AddComponent returns, yet both awake entries are
    // expected with the right labels. This works because Build wakes the components only after the
    // whole recipe has run.
    h.Build([&](Scene& s) {
        for (const char* label : {"a", "b"}) {
            auto& r = s.CreateObject(label).AddComponent<Recorder>();
            r.journal = &journal;
            r.label = label;
        }
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"a:awake", "b:awake", "a:enable", "b:enable"}));
    journal.clear();
    // A default frame of 1/60 s is shorter than the 0.02 s fixed step, so the first frame runs no
    // fixed step and no "fixed" entry mixes into the expected list.
    h.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "b:start", "a:update", "b:update"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesActiveChildrenOnceAndReactivatingEnablesThem) {
    std::vector<std::string> journal;
    SceneHarness h;
    GameObject* parent = nullptr;
    GameObject* hidden = nullptr;
    h.Build([&](Scene& s) {
        parent = &s.CreateObject("parent");
        auto& child = s.CreateObject("child", parent).AddComponent<Recorder>();
        child.journal = &journal;
        child.label = "child";
        hidden = &s.CreateObject("hidden", parent);
        auto& off = hidden->AddComponent<Recorder>();
        off.journal = &journal;
        off.label = "hidden";
        // Switched off inside the recipe, before anything is woken, so this recorder has had
        // neither awake nor enable when the checks begin.
        hidden->SetActive(false);
    });
    journal.clear();
    // Only the child reports. The hidden object was already inactive by its own flag, so losing
    // its parent changes nothing for it.
    parent->SetActive(false);
    parent->SetActive(false);  // no change, no second notification
    EXPECT_EQ(journal, (std::vector<std::string>{"child:disable"}));
    journal.clear();
    // Reactivating the parent does not touch the children's own flags, so the hidden object stays
    // off and writes nothing here.
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child:enable"}));
    journal.clear();
    hidden->SetActive(true);  // woken on its first activation
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden:awake", "hidden:enable"}));
}

TEST(Lifecycle, InactiveObjectsAndDisabledComponentsGetNoUpdates) {
    // Frames of 0.05 s hold two fixed steps of 0.02 s, so a single frame is enough to show that
    // both kinds of update run.
    SceneHarness h(0.05f);
    Recorder* r = nullptr;
    GameObject* o = nullptr;
    h.Build([&](Scene& s) {
        o = &s.CreateObject("o");
        r = &o->AddComponent<Recorder>();
    });
    h.Frames(1);
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->fixedUpdates, 2);
    o->SetActive(false);
    h.Frames(2);
    // The component is disabled before its object comes back, so no frame runs with both switched
    // on. The first two frames thus test the inactive object, the next two the disabled component,
    // and both counts must stay as they were after frame one.
    r->SetEnabled(false);
    o->SetActive(true);
    h.Frames(2);
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(r->fixedUpdates, 2);
}

TEST(GameTime, FixedStepsAreAccumulatedFromFrameTimeAndRunBeforeTheUpdate) {
    struct Case {
        float frame;
        int frames;
        int expectedFixedSteps;
    };
    // With a step of 0.02 s, one frame of 0.1 s holds 5 steps and one of 0.01 s holds none. Two of
    // 0.01 s make one step, so the remainder is carried over, and 60 frames of 1/60 s add up to 1
    // s and 50 steps.
    for (const Case& c : {Case{0.1f, 1, 5}, Case{0.01f, 1, 0}, Case{0.01f, 2, 1}, Case{1.0f / 60, 60, 50}}) {
        SCOPED_TRACE(testing::Message() << c.frame << " x " << c.frames);
        std::vector<std::string> journal;
        SceneHarness h(c.frame);
        h.Build([&](Scene& s) {
            auto& r = s.CreateObject("o").AddComponent<Recorder>();
            r.journal = &journal;
            r.label = "o";
        });
        // Drops the awake and enable entries written by Build, so that only the frames are judged.
        journal.clear();
        h.Frames(c.frames);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "o:fixed"), c.expectedFixedSteps);
        // The last entry proves the order only when a single frame ran; over several frames, steps
        // and updates alternate.
        if (c.expectedFixedSteps > 0 && c.frames == 1) {
            EXPECT_EQ(journal.back(), "o:update");  // all of a long frame's steps come before its update
        }
    }
}

TEST(TimedSequence, FirstStepRunsInsideTheStartCallAndAWaitResumesOnTheFirstFrameAtOrAfterIt) {
    SceneHarness h;  // 60 frames a second
    Sequencer* q = nullptr;
    h.Build([&](Scene& s) { q = &s.CreateObject("o").AddComponent<Sequencer>(); });
    // Running a few frames first makes the start time differ from zero, so a wait measured from
    // the beginning of the scene instead of from the start call would resume too early and be
    // caught.
    h.Frames(3);
    const double startedAt = h.scene.time().time;
    const auto startFrame = h.scene.time().frameCount;
    q->StartCoroutine(q->WaitThenNote(0.35f, "w"));
    EXPECT_EQ(q->steps, (std::vector<std::string>{"w:begin"}));
    // Twenty frames make 0.333 s, still short of 0.35 s; the twenty-first brings it to 0.35 s
    // exactly.
    h.Frames(20);
    EXPECT_EQ(q->steps.size(), 1u) << "resumed before 0.35 s had passed";
    h.Frames(1);
    ASSERT_EQ(q->steps.size(), 2u);
    EXPECT_EQ(q->resumedFrame, startFrame + 21);
    // The small tolerance absorbs rounding, because 21 frames of 1/60 s land right on the
    // requested time.
    EXPECT_GE(q->resumedAt - startedAt, 0.35 - 1e-6);
}

TEST(TimedSequence, StoppingANameStopsEveryInstanceUnderItAndNothingElse) {
    SceneHarness h;
    Sequencer* q = nullptr;
    h.Build([&](Scene& s) { q = &s.CreateObject("o").AddComponent<Sequencer>(); });
    q->StartCoroutine("Blink", q->Forever("blink1"));
    q->StartCoroutine("Blink", q->Forever("blink2"));
    q->StartCoroutine("Other", q->Forever("other"));
    // Started without a name, so stopping by name must leave it alone just as it leaves "Other"
    // alone.
    q->StartCoroutine(q->Forever("plain"));
    q->StopCoroutine("Blink");
    // All four sequences noted their tag once while being started, so these entries are cleared
    // before the frames are counted. What follows also shows that the survivors resume in the
    // order they were started.
    q->steps.clear();
    h.Frames(2);
    EXPECT_EQ(q->steps, (std::vector<std::string>{"other", "plain", "other", "plain"}));
    EXPECT_EQ(h.scene.runningRoutineCount(), 2u);
}

TEST(TimedSequence, DeactivatingTheObjectEndsItsSequencesAndDisablingTheComponentDoesNot) {
    SceneHarness h;
    Sequencer* q = nullptr;
    GameObject* parent = nullptr;
    h.Build([&](Scene& s) {
        parent = &s.CreateObject("parent");
        q = &s.CreateObject("child", parent).AddComponent<Sequencer>();
    });
    q->StartCoroutine(q->Forever("x"));
    // One entry came from the start call and one comes from the next frame, which makes two
    // although the component is disabled by then.
    q->SetEnabled(false);
    h.Frames(1);
    EXPECT_EQ(q->steps.size(), 2u);
    // The parent is switched rather than the object itself, so the sequence must also end when
    // activity is lost through the hierarchy. Switching it back on does not revive the sequence,
    // hence still two entries after three more frames.
    parent->SetActive(false);
    parent->SetActive(true);
    h.Frames(3);
    EXPECT_EQ(q->steps.size(), 2u);
    EXPECT_EQ(h.scene.runningRoutineCount(), 0u);
}

TEST(TimedSequence, WaitsForFixedStepsResumeInsideFixedSteps) {
    SceneHarness h(0.05f);  // two fixed steps a frame (0.05 s covers 0.04 s, then 0.06 s...)
    Sequencer* q = nullptr;
    h.Build([&](Scene& s) { q = &s.CreateObject("o").AddComponent<Sequencer>(); });
    // The start call notes step 0. The first frame's two steps resume it with counts 1 and 2, and
    // the second frame brings count 3.
    q->StartCoroutine(q->EachFixedStep(4));
    h.Frames(2);
    EXPECT_EQ(q->steps, (std::vector<std::string>{"fixed@0", "fixed@1", "fixed@2", "fixed@3"}));
}

TEST(TimedSequence, ASequenceThatStopsItselfFinishesItsStepSafely) {
    struct SelfStopper : Behaviour {
        int after = 0;
        Routine Run() {
            co_await engine::NextFrame();
            // The sequence is running when it is stopped, so its coroutine frame must not be freed
            // yet: the next line still reaches the object through the pointer kept in that frame.
            // The stop takes effect at the following wait, so the second increment is not reached.
            StopCoroutine("Self");
            ++after;  // the step goes on until it next waits
            co_await engine::NextFrame();
            ++after;
        }
    };
    SceneHarness h;
    SelfStopper* s = nullptr;
    h.Build([&](Scene& sc) { s = &sc.CreateObject("o").AddComponent<SelfStopper>(); });
    s->StartCoroutine("Self", s->Run());
    // The first frame resumes the sequence once and lets it stop itself. The other three would
    // resume it again if the stop had been lost.
    h.Frames(4);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(h.scene.runningRoutineCount(), 0u);
}

TEST(DelayedCalls, TwoCallsOfOneNameBothRunAndCancellingStopsARepeatingCall) {
    SceneHarness h(0.1f);
    Counter* c = nullptr;
    h.Build([&](Scene& s) { c = &s.CreateObject("o").AddComponent<Counter>(); });
    c->Invoke("count", 0.2f);
    c->Invoke("count", 0.2f);
    // After 0.1 s neither call is due; the second frame reaches 0.2 s and both run in it. The
    // second request neither replaces the first nor merges with it.
    h.Frames(1);
    EXPECT_EQ(c->calls, 0);
    h.Frames(1);
    EXPECT_EQ(c->calls, 2);

    c->calls = 0;
    // The first number is the delay before the first call and the second the interval after it.
    // Five frames of 0.1 s cover 0.5 s, just enough for the third call.
    c->InvokeRepeating("count", 0.1f, 0.2f);
    h.Frames(5);  // due at +0.1, +0.3, +0.5
    EXPECT_EQ(c->calls, 3);
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
    // Another second would have brought five more calls, at +0.7 to +1.5, if the cancelled call
    // were still alive.
    h.Frames(10);
    EXPECT_EQ(c->calls, 3);
}

TEST(DelayedCalls, ACallThatFallsDueWhileTheObjectIsInactiveIsSkipped) {
    SceneHarness h(0.1f);
    Counter* c = nullptr;
    h.Build([&](Scene& s) { c = &s.CreateObject("o").AddComponent<Counter>(); });
    c->Invoke("count", 0.1f);
    // The object is inactive during the two frames in which the call falls due at 0.1 s. The call
    // is dropped, not kept for later: coming back does not run it, and nothing stays pending.
    c->gameObject().SetActive(false);
    h.Frames(2);
    c->gameObject().SetActive(true);
    h.Frames(2);
    EXPECT_EQ(c->calls, 0);
    EXPECT_EQ(h.scene.pendingInvokeCount(), 0u);
}

TEST(DelayedCallsDeathTest, AnUnregisteredNameFailsLoudlyNamingTheBehaviourAndTheOperation) {
#ifdef NDEBUG
    GTEST_SKIP() << "only debug builds stop on programming errors";
#else
    SceneHarness h;
    Counter* c = nullptr;
    h.Build([&](Scene& s) { c = &s.CreateObject("o").AddComponent<Counter>(); });
    // The statement runs in a child process, so this test goes on after the expected abort. The
    // text is a pattern matched against what the child writes to its error output, and it needs
    // the type name and the operation name together.
    EXPECT_DEATH(c->Invoke("explode", 1), "Counter has no operation \"explode\"");
#endif
}

TEST(Destruction, ADestroyedObjectStaysUntilTheFrameEndsAndItsSequencesAndCallsDieWithIt) {
    std::vector<std::string> journal;
    SceneHarness h;
    GameObject* doomed = nullptr;
    struct Destroyer : Behaviour {
        GameObject* target = nullptr;
        bool sawTargetAfterDestroy = false;
        // Does nothing until the test sets a target, which it does only after the build.
        void Update() override {
            if (!target) return;
            scene().Destroy(*target);
            // Searched in the same update as the Destroy call, so finding the object proves that
            // removal waits for the end of the frame.
            sawTargetAfterDestroy = scene().FindWithTag("doomed") != nullptr;
            // Cleared at once, because the object is gone after this frame and later updates would
            // otherwise destroy it through a stale pointer.
            target = nullptr;
        }
    };
    Destroyer* d = nullptr;
    Counter* counter = nullptr;
    Sequencer* seq = nullptr;
    h.Build([&](Scene& s) {
        doomed = &s.CreateObject("doomed");
        doomed->SetTag("doomed");
        auto& r = doomed->AddComponent<Recorder>();
        r.journal = &journal;
        r.label = "doomed";
        // The repeating call sits on a child while the sequence sits on the doomed object itself,
        // so the test covers both what the object owns and what its descendants own.
        counter = &s.CreateObject("counted", doomed).AddComponent<Counter>();
        seq = &doomed->AddComponent<Sequencer>();
        d = &s.CreateObject("destroyer").AddComponent<Destroyer>();
    });
    seq->StartCoroutine(seq->Forever("x"));
    // Due at 0.5 s and again at 1 s, so the 60 frames at the end of the test would reach it if it
    // had outlived its object.
    counter->InvokeRepeating("count", 0.5f, 0.5f);
    d->target = doomed;
    const auto objectsBefore = h.scene.objectCount();
    h.Frames(1);
    EXPECT_TRUE(d->sawTargetAfterDestroy);
    // Two fewer: the doomed object and its child. From here on the test asks only the scene, since
    // the pointers to the destroyed objects and their components may no longer be used.
    EXPECT_EQ(h.scene.objectCount(), objectsBefore - 2);
    EXPECT_EQ(h.scene.FindWithTag("doomed"), nullptr);
    EXPECT_EQ(h.scene.runningRoutineCount(), 0u);
    EXPECT_EQ(h.scene.pendingInvokeCount(), 0u);
    EXPECT_EQ(journal.back(), "doomed:destroy");
    h.Frames(60);  // nothing left behind fires
}

TEST(Templates, ACopyRunsTheRecipeAgainAndWakesAfterItIsBuilt) {
    SceneHarness h;
    // An empty build sets the scene going first. The copies are then made outside any recipe, and
    // their components are already awake when Instantiate returns, without a frame in between.
    h.Build([](Scene&) {});
    int built = 0;
    // The recipe captures the harness and the counter by reference, so the template must not be
    // used after this test's locals are gone. It receives the new root and adds the children below
    // it.
    engine::Prefab piece{"Piece", [&](GameObject& root) {
                             ++built;
                             h.scene.CreateObject("Child", &root).AddComponent<Counter>();
                         }};
    GameObject* a = h.scene.Instantiate(piece);
    GameObject* b = h.scene.Instantiate(piece);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(built, 2);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Piece (Clone)");
    ASSERT_NE(a->Child("Child"), nullptr);
    EXPECT_TRUE(a->Child("Child")->GetComponent<Counter>()->HasOperation("count"));  // woken
    // A template without a recipe gives null instead of an empty object.
    EXPECT_EQ(h.scene.Instantiate(engine::Prefab{}), nullptr);
}

TEST(SceneLoading, ReloadingByNameDestroysEverythingAndBuildsAfreshAtTheEndOfTheFrame) {
    SceneHarness h;
    int builds = 0;
    h.scene.RegisterScene("MainScene", [&](Scene& s) {
        ++builds;
        s.CreateObject("Root").SetTag("root");
    });
    // Asked for outside a frame, the load takes effect at once, so the root can be looked up on
    // the next line. Asked for from an update, as below, it waits for the end of the frame.
    h.scene.LoadScene("MainScene");
    GameObject* first = h.scene.FindWithTag("root");
    struct Reloader : Behaviour {
        void Update() override {
            scene().LoadScene("MainScene");
            // Still allowed after LoadScene, because the old scene and this component live until
            // the frame ends. The rebuilt scene has no reloader, as the recipe does not add one.
            SetEnabled(false);
        }
    };
    first->AddComponent<Reloader>();
    h.Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(h.scene.objectCount(), 1u);
    EXPECT_EQ(h.scene.activeSceneName(), "MainScene");
}

TEST(Transforms, TurnsAboutXAndYAreSeenFlatByTheCameraShorteningOrMirroringTheObject) {
    Scene scene;
    engine::Transform& t = scene.CreateObject("Question").transform();
    struct Case {
        engine::Vec3 euler;
        engine::Vec3 corner;  // where the local point (1, 1) lands
    };
    // The corner is (1, 1) turned and then stripped of its depth. Half a turn about X flips y,
    // half a turn about Y flips x, and half a turn about Z flips both. A turn of 60 degrees about
    // X leaves y at cos 60 = 0.5.
    for (const Case c :
         {Case{{0, 0, 0}, {1, 1, 0}}, Case{{180, 0, 0}, {1, -1, 0}}, Case{{0, 180, 0}, {-1, 1, 0}},
          Case{{60, 0, 0}, {1, 0.5f, 0}}, Case{{0, 0, 180}, {-1, -1, 0}}}) {
        t.localEulerAngles = c.euler;
        const engine::Vec3 p = t.TransformPoint({1, 1, 0});
        EXPECT_NEAR(p.x, c.corner.x, 1e-4f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_NEAR(p.y, c.corner.y, 1e-4f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST(Hierarchy, ReparentingKeepsLocalValuesNotTheWorldPosition) {
    SceneHarness h;
    h.Build([](Scene&) {});
    GameObject& a = h.scene.CreateObject("a");
    a.transform().localPosition = {10, 0, 0};
    a.transform().localScale = {2, 2, 1};
    GameObject& b = h.scene.CreateObject("b");
    b.transform().localPosition = {1, 1, 0};
    // The local position (1, 1) now counts in the parent's doubled units: 10 + 2 * 1 = 12 across
    // and 0 + 2 * 1 = 2 up.
    b.SetParent(&a);
    EXPECT_FLOAT_EQ(b.transform().position().x, 12);
    EXPECT_FLOAT_EQ(b.transform().position().y, 2);
    // Setting the world position goes back through the parent: (0 - 10) / 2 = -5.
    b.transform().SetPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(b.transform().localPosition.x, -5);
    // The local offset (-5, 0) scales to (-10, 0), a quarter turn makes it (0, -10), and adding
    // the parent's (10, 0) gives (10, -10).
    a.transform().localEulerAngles.z = 90;
    EXPECT_NEAR(b.transform().position().y, -10, 1e-4);
    b.SetParent(&b);  // refused, no cycle
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(b.Path(), "a/b");
}

TEST(RandomNumbers, TheSameSeedGivesTheSameSequence) {
    // Two separate generators are drawn from in turn, so any state shared between them would make
    // their numbers drift apart.
    engine::Random a, b;
    a.SetSeed(42);
    b.SetSeed(42);
    for (int i = 0; i < 100; ++i) {
        const float v = a.Value();
        EXPECT_EQ(v, b.Value());
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
        // The upper bound is left out of the range, so 7 must not appear.
        const int k = a.Range(3, 7);
        EXPECT_EQ(k, b.Range(3, 7));
        EXPECT_TRUE(k >= 3 && k < 7);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

// The numbers of a seed are part of every seeded run, golden picture and replayed script: a changed
// rule of mapping to ranges (or a standard library's distribution creeping back) shows here.
TEST(RandomNumbers, ASeedGivesTheseNumbersEverywhere) {
    engine::Random random;
    random.SetSeed(2024);
    std::vector<int> digits;
    for (int i = 0; i < 8; ++i) digits.push_back(random.Range(0, 10));
    EXPECT_EQ(digits, (std::vector<int>{5, 7, 6, 7, 1, 5, 0, 8}));

    // Seeding again restarts the sequence, so each block stands alone and does not depend on how
    // many numbers were drawn before it.
    random.SetSeed(7);
    std::vector<int> around;
    for (int i = 0; i < 8; ++i) around.push_back(random.Range(-3, 4));
    EXPECT_EQ(around, (std::vector<int>{-3, -2, 2, -1, 0, 3, 2, 0}));

    random.SetSeed(2024);
    std::vector<int> wide;
    // The distance between these bounds does not fit in an int, so this also pins a range whose
    // width would overflow if computed as a plain int.
    for (int i = 0; i < 4; ++i) wide.push_back(random.Range(INT_MIN, INT_MAX));
    EXPECT_EQ(wide, (std::vector<int>{378019463, 1104465401, 855165535, 1025411711}));

    random.SetSeed(2024);
    // These are the same first two draws that gave the digits 5 and 7 above: 0.588 * 10 is 5.88
    // and 0.757 * 10 is 7.57, cut down to whole numbers.
    EXPECT_FLOAT_EQ(random.Value(), 0.588014483f);
    EXPECT_FLOAT_EQ(random.Value(), 0.757153332f);
}

TEST(RandomNumbers, RangesAreCoveredEvenly) {
    struct Case {
        int min, maxExclusive;
    };
    // The cases include a range across zero, a range with a single value, and one with 95 values,
    // which takes 380000 draws.
    for (const Case c : {Case{0, 2}, Case{0, 3}, Case{0, 6}, Case{-3, 4}, Case{10, 11}, Case{1, 96}}) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.maxExclusive << ")");
        engine::Random random;
        random.SetSeed(99);
        const int span = c.maxExclusive - c.min;
        const int draws = 4000 * span;
        std::vector<int> counts(static_cast<std::size_t>(span), 0);
        for (int i = 0; i < draws; ++i) {
            const int k = random.Range(c.min, c.maxExclusive);
            // These checks stop the test before the count is indexed with a value outside the
            // vector.
            ASSERT_GE(k, c.min);
            ASSERT_LT(k, c.maxExclusive);
            ++counts[static_cast<std::size_t>(k - c.min)];
        }
        // 4000 expected per value, give or take at most 63 (one standard deviation): 320 is five of them.
        for (int value = 0; value < span; ++value)
            EXPECT_NEAR(counts[static_cast<std::size_t>(value)], 4000, 320) << "value " << c.min + value;
    }
    // The widest range reaches both halves alike.
    engine::Random random;
    random.SetSeed(5);
    int negative = 0;
    // Each comparison adds one for a negative draw. Half of 20000 is expected, with a standard
    // deviation of about 71, so 400 leaves more than five of them.
    for (int i = 0; i < 20000; ++i) negative += random.Range(INT_MIN, INT_MAX) < 0;
    EXPECT_NEAR(negative, 10000, 400);
}
