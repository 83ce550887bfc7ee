// Clips, the clip player and the state-machine animator, played frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "tests/support/SceneHarness.h"

using engine::AnimationClip;
using engine::Behaviour;
using engine::Ease;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using testing_support::SceneHarness;

namespace {

constexpr float kTolerance = 1e-4f;

// Answers the named operations of animation events and notes each call with its game time.
struct Receiver : Behaviour {
    std::vector<std::string> calls;
    std::vector<double> times;
    std::function<void(const std::string&)> onCall;

    void Listen(std::initializer_list<const char*> operations) {
        for (const char* operation : operations)
            RegisterOperation(operation, [this, name = std::string(operation)] {
                calls.push_back(name);
                times.push_back(scene().time().time);
                if (onCall) onCall(name);
            });
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), name));
    }
};

Vec2 Position(const GameObject& o) { return o.transform().localPosition.xy(); }

#define EXPECT_VEC2(actual, ex, ey)                     \
    do {                                                \
        const Vec2 v_ = (actual);                       \
        EXPECT_NEAR(v_.x, (ex), kTolerance) << #actual; \
        EXPECT_NEAR(v_.y, (ey), kTolerance) << #actual; \
    } while (0)

// A 1 s clip sliding its object up to the rest position, with four events: at the start, twice on
// the way, and at the very end.
AnimationClip Slide() {
    return AnimationClip("Slide", 1.0f)
        .AnchoredPosition("", {{0, {0, -100}}, {1, {0, 0}}})
        .Event(1.0f, "End")  // written out of order on purpose: events fire in time order
        .Event(0, "Start")
        .Event(0.25f, "A")
        .Event(0.5f, "B");
}

// An object "Screen" with an Animation holding Slide and a Receiver for its events.
struct Screen {
    GameObject* object = nullptr;
    engine::Animation* animation = nullptr;
    Receiver* receiver = nullptr;

    void Build(Scene& s) {
        GameObject& parent = s.CreateObject("Canvas");
        object = &s.CreateObject("Screen", &parent);
        object->transform().localPosition = {500, 500, 0};  // the resting pose, far from the clip
        animation = &object->AddComponent<engine::Animation>();
        receiver = &object->AddComponent<Receiver>();
        receiver->Listen({"Start", "A", "B", "End", "After", "OtherStart"});
        animation->AddClip(Slide()).AddClip(AnimationClip("Other", 0.3f)
                                                .AnchoredPosition("", {{0, {7, 7}}, {0.3f, {8, 8}}})
                                                .Event(0, "OtherStart"));
    }
};

}  // namespace

// ---------------------------------------------------------------- sampling

TEST(ClipSampling, KeysHoldBeforeTheFirstAndAfterTheLastAndBlendInBetween) {
    Scene scene;
    GameObject& root = scene.CreateObject("Logo");
    GameObject& star = scene.CreateObject("Star", &scene.CreateObject("Rays", &root));
    const AnimationClip clip = AnimationClip("Spin", 2.0f)
                                   .AnchoredPosition("", {{0.5f, {0, 0}}, {1.5f, {100, -50}}})
                                   .Rotation("", {{0, 0, Ease::InOut}, {1, 90}})
                                   .Scale("Rays/Star", {{2, {3, 5}}, {0, {1, 1}}});  // out of order
    struct Case {
        float time;
        Vec2 position;
        float rotation;
        Vec2 starScale;
    };
    const Case cases[] = {
        {0.0f, {0, 0}, 0, {1, 1}},                 // before the first position key: its value
        {0.25f, {0, 0}, 14.0625f, {1.25f, 1.5f}},  // eased: 90 * smoothstep(0.25)
        {0.5f, {0, 0}, 45, {1.5f, 2}},             // at a key
        {1.0f, {50, -25}, 90, {2, 3}},             // halfway between keys
        {1.5f, {100, -50}, 90, {2.5f, 4}},         // at the last position key
        {2.0f, {100, -50}, 90, {3, 5}},            // the end
        {3.0f, {100, -50}, 90, {3, 5}},            // past the end: held
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(clip.Sample(root, c.time), 0u);
        EXPECT_VEC2(Position(root), c.position.x, c.position.y);
        EXPECT_NEAR(root.transform().localEulerAngles.z, c.rotation, kTolerance);
        EXPECT_VEC2(star.transform().localScale.xy(), c.starScale.x, c.starScale.y);
    }
}

TEST(ClipSampling, ColourAlphaAndActiveTracksWriteOnlyWhatTheyAnimate) {
    Scene scene;
    GameObject& root = scene.CreateObject("Banner");
    auto& panel = scene.CreateObject("Panel", &root).AddComponent<engine::Image>();
    auto& sprite = scene.CreateObject("Glow", &root).AddComponent<engine::SpriteRenderer>();
    sprite.color = {0.2f, 0.4f, 0.6f, 1};
    GameObject& badge = scene.CreateObject("Badge", &root);
    const AnimationClip clip = AnimationClip("Flash", 1.0f)
                                   .Color("Panel", {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0.5f}}})
                                   .Alpha("Glow", {{0, 1}, {1, 0}})
                                   .Active("Badge", {{0, false}, {0.5f, true}, {1, false}});
    struct Case {
        float time;
        engine::Color panel;
        float glowAlpha;
        bool badgeActive;
    };
    const Case cases[] = {
        {0.0f, {1, 0, 0, 1}, 1, false},
        {0.49f, {0.51f, 0, 0.49f, 0.755f}, 0.51f, false},  // the flag is stepped, never blended
        {0.5f, {0.5f, 0, 0.5f, 0.75f}, 0.5f, true},
        {0.99f, {0.01f, 0, 0.99f, 0.505f}, 0.01f, true},
        {1.0f, {0, 0, 1, 0.5f}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        clip.Sample(root, c.time);
        EXPECT_NEAR(panel.color.r, c.panel.r, kTolerance);
        EXPECT_NEAR(panel.color.b, c.panel.b, kTolerance);
        EXPECT_NEAR(panel.color.a, c.panel.a, kTolerance);
        EXPECT_NEAR(sprite.color.a, c.glowAlpha, kTolerance);
        EXPECT_FLOAT_EQ(sprite.color.r, 0.2f);  // alpha leaves the tint alone
        EXPECT_FLOAT_EQ(sprite.color.b, 0.6f);
        EXPECT_EQ(badge.activeSelf(), c.badgeActive);
    }
}

TEST(ClipSampling, ATrackWhoseObjectOrColourIsMissingIsSkippedAndTheOthersStillApply) {
    Scene scene;
    GameObject& root = scene.CreateObject("Logo");
    scene.CreateObject("Bare", &root);  // no image, no sprite
    const AnimationClip clip = AnimationClip("Broken", 1.0f)
                                   .Alpha("Bare", {{0, 0}})
                                   .Scale("Nowhere/Star", {{0, {2, 2}}})
                                   .Rotation("", {{0, 30}});
    EXPECT_EQ(clip.Sample(root, 0), 2u);
    EXPECT_NEAR(root.transform().localEulerAngles.z, 30, kTolerance);
}

TEST(ClipSampling, AHashStepNamesAChildByItsPlaceSoARenamedObjectStaysAnimated) {
    Scene scene;
    GameObject& root = scene.CreateObject("Answers");
    scene.CreateObject("First", &root);
    GameObject& second = scene.CreateObject("Second", &root);
    const AnimationClip clip = AnimationClip("Grow", 1.0f).Scale("#1", {{0, {2, 2}}});
    second.SetName("AnswerZero");  // the game renames answers while their clips play
    EXPECT_EQ(clip.Sample(root, 0), 0u);
    EXPECT_NEAR(second.transform().localScale.x, 2, kTolerance);
    for (const char* path : {"#2", "#x", "#1x", "#-1"})
        EXPECT_EQ(AnimationClip::FindTarget(root, path), nullptr) << path;
}

// ---------------------------------------------------------------- the clip player

TEST(AnimationPlay, PlayWritesTheFirstPoseAtOnceAndAClipEndsOnTheFirstFrameAtOrAfterItsEnd) {
    SceneHarness h;  // 60 frames a second
    Screen screen;
    h.Build([&](Scene& s) { screen.Build(s); });
    h.Frames(3);
    EXPECT_TRUE(screen.animation->Play("Slide"));
    EXPECT_VEC2(Position(*screen.object), 0, -100);  // before any frame: no flash of the rest pose
    EXPECT_TRUE(screen.animation->IsPlaying("Slide"));
    EXPECT_EQ(screen.animation->currentClip()->name(), "Slide");

    h.Frames(30);
    EXPECT_VEC2(Position(*screen.object), 0, -50);
    h.Frames(29);
    EXPECT_TRUE(screen.animation->isPlaying());
    h.Frames(1);  // 60 frames of 1/60 s: exactly 1 s, despite the rounding of the summed frames
    EXPECT_FALSE(screen.animation->isPlaying());
    EXPECT_EQ(screen.animation->currentClip(), nullptr);
    EXPECT_VEC2(Position(*screen.object), 0, 0);
    screen.object->transform().localPosition = {3, 3, 0};
    h.Frames(5);
    EXPECT_VEC2(Position(*screen.object), 3, 3);  // a finished clip writes nothing more

    // Three frames of 0.1 s add up to a hair under the 0.3 s clip (0.1 and 0.3 round apart as
    // floats): the clip still ends on the third frame.
    h.SetFrame(0.1f);
    screen.animation->Play("Other");
    h.Frames(2);
    EXPECT_TRUE(screen.animation->isPlaying());
    h.Frames(1);
    EXPECT_FALSE(screen.animation->isPlaying());
    EXPECT_VEC2(Position(*screen.object), 8, 8);
}

TEST(AnimationPlay, AnUnknownClipNameIsLoggedNamingObjectAndClipAndChangesNothing) {
    SceneHarness h;
    Screen screen;
    h.Build([&](Scene& s) { screen.Build(s); });
    screen.animation->Play("Slide");
    h.Frames(6);
    const Vec2 before = Position(*screen.object);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(screen.animation->Play("Slid"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Canvas/Screen"), std::string::npos) << log;
    EXPECT_NE(log.find("\"Slid\""), std::string::npos) << log;

    EXPECT_TRUE(screen.animation->IsPlaying("Slide"));
    EXPECT_VEC2(Position(*screen.object), before.x, before.y);
    h.Frames(54);  // the clip goes on to its end as if nothing had been asked
    EXPECT_FALSE(screen.animation->isPlaying());
    EXPECT_EQ(screen.receiver->calls, (std::vector<std::string>{"Start", "A", "B", "End"}));
}

TEST(AnimationPlay, PlayWithoutANamePlaysTheDefaultClip) {
    SceneHarness h;
    Screen screen;
    h.Build([&](Scene& s) { screen.Build(s); });
    EXPECT_TRUE(screen.animation->Play());
    EXPECT_TRUE(screen.animation->IsPlaying("Slide"));  // the first added
    screen.animation->SetDefaultClip("Other");
    EXPECT_TRUE(screen.animation->Play());
    EXPECT_TRUE(screen.animation->IsPlaying("Other"));
    EXPECT_VEC2(Position(*screen.object), 7, 7);
}

TEST(AnimationEvents, EachEventFiresOncePerPlayInTimeOrderWhateverTheFrameLength) {
    // Frame lengths: every event on its own frame; one frame over two events; one frame over all
    // of them and past the end.
    for (const float frame : {1.0f / 60, 0.3f, 2.0f}) {
        SCOPED_TRACE(frame);
        SceneHarness h(frame);
        Screen screen;
        h.Build([&](Scene& s) { screen.Build(s); });
        screen.animation->Play("Slide");
        h.Seconds(3);
        EXPECT_EQ(screen.receiver->calls, (std::vector<std::string>{"Start", "A", "B", "End"}));
        const double eventTimes[] = {0, 0.25, 0.5, 1.0};
        for (std::size_t i = 0; i < screen.receiver->times.size(); ++i) {
            // On the first frame that reaches the event's time, not before and not later.
            EXPECT_GE(screen.receiver->times[i], eventTimes[i] - 1e-6) << screen.receiver->calls[i];
            EXPECT_LE(screen.receiver->times[i], eventTimes[i] + frame + 1e-6) << screen.receiver->calls[i];
        }
        EXPECT_FALSE(screen.animation->isPlaying());
        EXPECT_VEC2(Position(*screen.object), 0, 0);
    }
}

TEST(AnimationEvents, PlayingAgainMidwayStartsOverAndFiresTheEventsAgain) {
    SceneHarness h;
    Screen screen;
    h.Build([&](Scene& s) { screen.Build(s); });
    screen.animation->Play("Slide");
    h.Seconds(0.6);
    EXPECT_EQ(screen.receiver->calls, (std::vector<std::string>{"Start", "A", "B"}));

    EXPECT_TRUE(screen.animation->Play("Slide"));
    EXPECT_VEC2(Position(*screen.object), 0, -100);
    h.Seconds(0.9);
    EXPECT_TRUE(screen.animation->isPlaying()) << "the clip ran on from its old playhead";
    h.Seconds(0.2);
    EXPECT_EQ(screen.receiver->calls,
              (std::vector<std::string>{"Start", "A", "B", "Start", "A", "B", "End"}));
}

TEST(AnimationEvents, ALoopingClipWrapsAndFiresItsEventsOncePerPass) {
    SceneHarness h;
    GameObject* dot = nullptr;
    engine::Animation* animation = nullptr;
    Receiver* receiver = nullptr;
    h.Build([&](Scene& s) {
        dot = &s.CreateObject("Dot");
        animation = &dot->AddComponent<engine::Animation>();
        receiver = &dot->AddComponent<Receiver>();
        receiver->Listen({"Half", "Pass"});
        animation->AddClip(AnimationClip("Pulse", 0.5f, engine::WrapMode::Loop)
                               .AnchoredPosition("", {{0, {0, 0}}, {0.5f, {100, 0}}})
                               .Event(0.25f, "Half")
                               .Event(0.5f, "Pass"));
    });
    animation->Play("Pulse");
    h.Seconds(0.75);
    EXPECT_VEC2(Position(*dot), 50, 0);  // a quarter into the second pass
    h.Seconds(1.25);
    EXPECT_EQ(receiver->Count("Half"), 4);
    EXPECT_EQ(receiver->Count("Pass"), 4);  // at 0.5, 1, 1.5 and 2 s

    h.SetFrame(1.1f);  // one stalled frame over two passes: 2.25, 2.5, 2.75, 3.0
    h.Frames(1);
    EXPECT_EQ(receiver->Count("Half"), 6);
    EXPECT_EQ(receiver->Count("Pass"), 6);
    EXPECT_EQ(receiver->calls.back(), "Pass");
    EXPECT_VEC2(Position(*dot), 20, 0);  // 3.1 s: 0.1 into the seventh pass
    EXPECT_TRUE(animation->isPlaying());
}

TEST(AnimationLifecycle, SwitchingTheObjectOrAParentOffStopsTheClipAndItStaysStoppedWhenBackOn) {
    for (const bool parentOff : {false, true}) {
        SCOPED_TRACE(parentOff ? "parent switched off" : "object switched off");
        SceneHarness h;
        Screen screen;
        h.Build([&](Scene& s) { screen.Build(s); });
        screen.animation->Play("Slide");
        h.Frames(30);
        GameObject& switched = parentOff ? *screen.object->parent() : *screen.object;
        switched.SetActive(false);
        EXPECT_FALSE(screen.animation->isPlaying());
        switched.SetActive(true);
        EXPECT_FALSE(screen.animation->isPlaying());
        h.Seconds(2);
        EXPECT_VEC2(Position(*screen.object), 0, -50);  // the pose where it stopped
        EXPECT_EQ(screen.receiver->calls, (std::vector<std::string>{"Start", "A", "B"}));
        EXPECT_TRUE(screen.animation->Play("Slide"));  // and it plays again when told
    }
}

TEST(AnimationEvents, AnEventThatSwitchesOffDestroysOrReplaysItsObjectIsSafe) {
    enum class Reaction { SwitchOff, SwitchParentOff, Destroy, PlayOther };
    for (const Reaction reaction :
         {Reaction::SwitchOff, Reaction::SwitchParentOff, Reaction::Destroy, Reaction::PlayOther}) {
        SCOPED_TRACE(static_cast<int>(reaction));
        SceneHarness h(2.0f);  // one frame passes every event of the clip
        Screen screen;
        h.Build([&](Scene& s) { screen.Build(s); });
        // Like a screen that switches itself off after its exit clip; "After" is due at the same
        // time as "B" but written later, so it would fire in the same frame.
        auto clip = std::make_shared<AnimationClip>(Slide());
        clip->Event(0.5f, "After");
        screen.animation->AddClip(clip);
        screen.receiver->onCall = [&](const std::string& name) {
            if (name != "B") return;
            switch (reaction) {
                case Reaction::SwitchOff:
                    screen.object->SetActive(false);
                    break;
                case Reaction::SwitchParentOff:
                    screen.object->parent()->SetActive(false);
                    break;
                case Reaction::Destroy:
                    h.scene.Destroy(*screen.object);
                    break;
                case Reaction::PlayOther:
                    screen.animation->Play("Other");
                    break;
            }
        };
        auto* system = h.scene.GetService<engine::AnimationSystem>();
        ASSERT_NE(system, nullptr);
        screen.animation->Play("Slide");
        h.Frames(1);

        switch (reaction) {
            case Reaction::SwitchOff:
            case Reaction::SwitchParentOff:
                EXPECT_EQ(screen.receiver->calls, (std::vector<std::string>{"Start", "A", "B"}));
                EXPECT_FALSE(screen.object->activeInHierarchy());
                EXPECT_FALSE(screen.animation->isPlaying());
                h.Frames(2);
                EXPECT_EQ(screen.receiver->calls.size(), 3u);
                break;
            case Reaction::Destroy:
                // Destroyed at the end of the frame; its components leave the system with it.
                EXPECT_EQ(system->animationCount(), 0u);
                h.Frames(2);
                break;
            case Reaction::PlayOther:
                // The replaced clip's later events never fire; the new one's start fires once.
                EXPECT_EQ(screen.receiver->calls, (std::vector<std::string>{"Start", "A", "B"}));
                EXPECT_VEC2(Position(*screen.object), 7, 7);
                h.Frames(2);
                EXPECT_EQ(screen.receiver->calls,
                          (std::vector<std::string>{"Start", "A", "B", "OtherStart"}));
                EXPECT_VEC2(Position(*screen.object), 8, 8);
                break;
        }
    }
}

// ---------------------------------------------------------------- the state machine

namespace {

// A stage piece in the making: unseen at rest, grows in on "Entry", shrinks away on "Exit", whose
// clip ends by calling "OnAnimationEnds": fire "Idle" and switch the piece off.
struct Piece : Behaviour {
    engine::Animator* animator = nullptr;
    int ends = 0;
    void Awake() override {
        RegisterOperation("OnAnimationEnds", [this] {
            ++ends;
            animator->SetTrigger("Idle");
            gameObject().SetActive(false);
        });
    }
};

struct Stage {
    GameObject* piece = nullptr;
    engine::Animator* animator = nullptr;
    Piece* hook = nullptr;

    void Build(Scene& s) {
        piece = &s.CreateObject("Piece");
        animator = &piece->AddComponent<engine::Animator>();
        hook = &piece->AddComponent<Piece>();
        hook->animator = animator;
        animator->AddState("PrefabAnimationIdle", AnimationClip("Idle", 0).Scale("", {{0, {0, 0}}}))
            .AddState("PrefabAnimationEntry",
                      AnimationClip("Entry", 0.25f).Scale("", {{0, {0, 0}}, {0.25f, {1, 1}}}))
            .AddState("Shown", AnimationClip("Shown", 1.0f).Scale("", {{0, {1, 1}}}).Looping())
            .AddState("Wiggle", AnimationClip("Wiggle", 0.5f).Rotation("", {{0, 0}, {0.5f, 10}}))
            .AddState("PrefabAnimationExit", AnimationClip("Exit", 0.2f)
                                                 .Scale("", {{0, {1, 1}}, {0.2f, {0, 0}}})
                                                 .Event(0.2f, "OnAnimationEnds"))
            .AddTransitionFromAnyState("Entry", "PrefabAnimationEntry")
            .AddTransitionFromAnyState("Exit", "PrefabAnimationExit")
            .AddTransitionFromAnyState("Idle", "PrefabAnimationIdle")
            .AddTransition("Shown", "Wiggle", "Wiggle")  // only from Shown
            .AddTransitionOnEnd("PrefabAnimationEntry", "Shown")
            .AddTransitionOnEnd("Wiggle", "Shown");
    }
    float scale() const { return piece->transform().localScale.x; }
};

}  // namespace

TEST(Animator, TriggersChangeStateAndAClipEndMovesOnToTheNextStateInTheSameFrame) {
    SceneHarness h;
    Stage stage;
    h.Build([&](Scene& s) { stage.Build(s); });
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationIdle"));
    EXPECT_EQ(stage.animator->defaultStateName(), "PrefabAnimationIdle");

    stage.animator->SetTrigger("Entry");
    EXPECT_TRUE(stage.animator->IsTriggerSet("Entry"));
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationIdle"));  // taken by the next frame
    h.Frames(1);
    EXPECT_EQ(stage.animator->currentStateName(), "PrefabAnimationEntry");
    EXPECT_FALSE(stage.animator->IsTriggerSet("Entry"));
    EXPECT_NEAR(stage.scale(), 0, kTolerance);  // the new state's clip starts at 0
    h.Frames(9);
    EXPECT_NEAR(stage.scale(), 0.6f, kTolerance);
    h.Frames(5);
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationEntry"));
    h.Frames(1);  // 0.25 s after the state began
    EXPECT_TRUE(stage.animator->IsInState("Shown"));
    EXPECT_NEAR(stage.scale(), 1, kTolerance);

    // Two triggers at once: one is taken a frame, in the order the transitions were added.
    stage.animator->SetTrigger("Exit");
    stage.animator->SetTrigger("Entry");
    h.Frames(1);
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationEntry"));
    EXPECT_TRUE(stage.animator->IsTriggerSet("Exit"));
    h.Frames(1);
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationExit"));

    // The leave clip's end calls the hook, which fires "Idle" and switches the piece off.
    h.Seconds(0.2);
    EXPECT_EQ(stage.hook->ends, 1);
    EXPECT_FALSE(stage.piece->activeSelf());
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationIdle"));
    EXPECT_FALSE(stage.animator->IsTriggerSet("Idle"));
    h.Seconds(1);
    EXPECT_EQ(stage.hook->ends, 1);
}

TEST(Animator, ATriggerStaysSetUntilAStateThatUsesItIsReached) {
    SceneHarness h;
    Stage stage;
    h.Build([&](Scene& s) { stage.Build(s); });
    stage.animator->SetTrigger("Entry");
    h.Frames(1);
    stage.animator->SetTrigger("Wiggle");  // only Shown leaves on it
    h.Frames(14);
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationEntry"));
    EXPECT_TRUE(stage.animator->IsTriggerSet("Wiggle"));
    h.Frames(1);
    EXPECT_TRUE(stage.animator->IsInState("Shown"));
    h.Frames(1);
    EXPECT_TRUE(stage.animator->IsInState("Wiggle"));
    EXPECT_FALSE(stage.animator->IsTriggerSet("Wiggle"));
    h.Seconds(0.5);
    EXPECT_TRUE(stage.animator->IsInState("Shown"));

    stage.animator->SetTrigger("Exit");
    stage.animator->ResetTrigger("Exit");
    h.Frames(3);
    EXPECT_TRUE(stage.animator->IsInState("Shown"));
}

TEST(Animator, ATransitionFromAnyStateIntoTheCurrentStateTakesItsTriggerAndStartsTheClipAgain) {
    SceneHarness h;
    Stage stage;
    h.Build([&](Scene& s) { stage.Build(s); });
    // "Idle" on a piece at rest is taken at once; left waiting, it would pull the piece back to
    // rest as soon as a later "Entry" showed it.
    stage.animator->SetTrigger("Idle");
    h.Frames(1);
    EXPECT_FALSE(stage.animator->IsTriggerSet("Idle"));
    stage.animator->SetTrigger("Entry");
    h.Frames(3);
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationEntry"));

    // "Entry" again halfway through the grow: it starts over.
    h.Frames(5);
    const float halfway = stage.scale();
    stage.animator->SetTrigger("Entry");
    h.Frames(1);
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationEntry"));
    EXPECT_NEAR(stage.scale(), 0, kTolerance);
    EXPECT_GT(halfway, 0.2f);
}

TEST(Animator, SwitchingOffResetsToTheDefaultStateAndClearsTriggersAndTriggersWhileOffAreIgnored) {
    SceneHarness h;
    Stage stage;
    h.Build([&](Scene& s) { stage.Build(s); });
    stage.animator->SetTrigger("Entry");
    h.Seconds(0.5);
    ASSERT_TRUE(stage.animator->IsInState("Shown"));
    stage.animator->SetTrigger("Wiggle");
    stage.animator->SetTrigger("Exit");
    h.Frames(1);  // Exit is taken (Wiggle is added after it), Wiggle waits

    stage.piece->SetActive(false);
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationIdle"));
    EXPECT_FALSE(stage.animator->IsTriggerSet("Wiggle"));
    // A hidden piece told to leave must not leave the next time it is shown.
    stage.animator->SetTrigger("Exit");
    EXPECT_FALSE(stage.animator->IsTriggerSet("Exit"));

    stage.piece->transform().localScale = {1, 1, 1};
    stage.piece->SetActive(true);
    EXPECT_NEAR(stage.scale(), 0, kTolerance);  // the rest pose is written as it comes back
    h.Seconds(1);
    EXPECT_TRUE(stage.animator->IsInState("PrefabAnimationIdle"));
    EXPECT_EQ(stage.hook->ends, 0);
}

TEST(Animator, ATriggerThatNoTransitionUsesIsLoggedAndIgnored) {
    SceneHarness h;
    Stage stage;
    h.Build([&](Scene& s) { stage.Build(s); });
    testing::internal::CaptureStderr();
    stage.animator->SetTrigger("Entyr");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("\"Entyr\""), std::string::npos) << log;
    EXPECT_FALSE(stage.animator->IsTriggerSet("Entyr"));
}

TEST(AnimatorDeathTest, ATransitionToAStateThatIsNotThereFailsLoudly) {
#ifdef NDEBUG
    GTEST_SKIP() << "only debug builds stop on programming errors";
#else
    SceneHarness h;
    Stage stage;
    h.Build([&](Scene& s) { stage.Build(s); });
    EXPECT_DEATH(stage.animator->AddTransitionFromAnyState("Hide", "Hidden"), "no state \"Hidden\"");
#endif
}

// ---------------------------------------------------------------- calm clips (less motion)

namespace {

float GroupAlphaOf(const GameObject& object) {
    const auto* group = object.GetComponent<engine::CanvasGroup>();
    return group ? group->alpha : -1;  // -1: no group at all
}

}  // namespace

// A screen at rest at (0, -150) with a panel and a bar: what each kind of journey becomes.
TEST(CalmClip, NothingMovesAndFarJourneysFadeWhileLengthEventsAndColoursStay) {
    Scene scene;
    GameObject& root = scene.CreateObject("Screen");
    root.transform().localPosition = {0, -150, 0};
    GameObject& panel = scene.CreateObject("Panel", &root);
    auto& image = panel.AddComponent<engine::Image>();
    GameObject& bar = scene.CreateObject("Bar", &root);

    const AnimationClip entry = AnimationClip("Entry", 0.5f)
                                    .AnchoredPosition("", {{0, {0, -560}, Ease::InOut}, {0.5f, {0, -150}}})
                                    .Scale("Panel", {{0, {0.6f, 0.6f}}, {0.4f, {1.1f, 1.1f}}, {0.5f, {1, 1}}})
                                    .Alpha("Panel", {{0, 0}, {0.5f, 1}})
                                    .Rotation("Bar", {{0, 0}, {0.2f, 3}, {0.5f, 0}})  // a nudge
                                    .Event(0.5f, "End");
    const AnimationClip calmEntry = entry.Calmed(root);
    EXPECT_EQ(calmEntry.name(), "Entry");
    EXPECT_FLOAT_EQ(calmEntry.duration(), 0.5f);
    ASSERT_EQ(calmEntry.events().size(), 1u);
    EXPECT_FLOAT_EQ(calmEntry.events()[0].time, 0.5f);
    EXPECT_EQ(GroupAlphaOf(bar), -1);  // a nudge neither moves nor fades
    struct Pose {
        float time, rootAlpha, panelAlpha, panelImageAlpha;
    };
    for (const Pose& p : {Pose{0, 0, 0, 0}, Pose{0.05f, 0.5f, 0.5f, 0.1f}, Pose{0.3f, 1, 1, 0.6f}}) {
        SCOPED_TRACE(p.time);
        calmEntry.Sample(root, p.time);
        EXPECT_VEC2(Position(root), 0, -150);
        EXPECT_VEC2(panel.transform().localScale.xy(), 1, 1);
        EXPECT_NEAR(bar.transform().localEulerAngles.z, 0, kTolerance);
        EXPECT_NEAR(GroupAlphaOf(root), p.rootAlpha, kTolerance);
        EXPECT_NEAR(GroupAlphaOf(panel), p.panelAlpha, kTolerance);
        EXPECT_NEAR(image.color.a, p.panelImageAlpha, kTolerance);  // a colour track plays as written
    }

    // Leaving: the rest pose holds, fades in the last tenth, and the clip ends where the moving one does.
    const AnimationClip exit = AnimationClip("Exit", 0.3f)
                                   .AnchoredPosition("", {{0, {0, -150}}, {0.3f, {0, -560}}})
                                   .Scale("Panel", {{0, {1, 1}}, {0.3f, {0.9f, 0.9f}}});  // a press: no fade
    const AnimationClip calmExit = exit.Calmed(root);
    calmExit.Sample(root, 0.15f);
    EXPECT_VEC2(Position(root), 0, -150);
    EXPECT_VEC2(panel.transform().localScale.xy(), 1, 1);
    EXPECT_NEAR(GroupAlphaOf(root), 1, kTolerance);
    calmExit.Sample(root, 0.25f);
    EXPECT_NEAR(GroupAlphaOf(root), 0.5f, 1e-3f);
    EXPECT_NEAR(GroupAlphaOf(panel), 1, kTolerance);
    calmExit.Sample(root, 0.3f);
    EXPECT_VEC2(Position(root), 0, -560);
    EXPECT_VEC2(panel.transform().localScale.xy(), 0.9f, 0.9f);
    EXPECT_NEAR(GroupAlphaOf(root), 1, kTolerance);

    // An idle wobble stands still in its first pose.
    const AnimationClip idle = AnimationClip("Idle", 2, engine::WrapMode::Loop)
                                   .Rotation("Bar", {{0, 0}, {0.5f, 4}, {1.5f, -4}, {2, 0}});
    const AnimationClip calmIdle = idle.Calmed(root);
    EXPECT_TRUE(calmIdle.looping());
    calmIdle.Sample(root, 0.5f);
    EXPECT_NEAR(bar.transform().localEulerAngles.z, 0, kTolerance);
}

TEST(CalmClip, WithMotionReducedAnimationAndAnimatorPlayTheCalmClipsWithTheirEventsOnTime) {
    SceneHarness h;
    Screen screen;
    engine::Animator* animator = nullptr;
    GameObject* piece = nullptr;
    h.Build([&](Scene& s) {
        screen.Build(s);
        piece = &s.CreateObject("Piece");
        animator = &piece->AddComponent<engine::Animator>();
        animator->AddState("Hidden", AnimationClip("Hidden", 0))
            .AddState("Entry",
                      AnimationClip("PieceEntry", 0.25f).Scale("", {{0, {0.4f, 0.4f}}, {0.25f, {1, 1}}}))
            .AddTransitionFromAnyState("Entry", "Entry");
    });
    engine::AnimationSystem::Of(h.scene).SetReducedMotion(true);
    screen.animation->Play("Slide");
    // The slide's rest was (500, 500), neither end of it: it shows its last pose from the start.
    EXPECT_VEC2(Position(*screen.object), 0, 0);
    h.Seconds(0.5);
    EXPECT_VEC2(Position(*screen.object), 0, 0);
    h.Seconds(0.6);
    EXPECT_EQ(screen.receiver->calls, (std::vector<std::string>{"Start", "A", "B", "End"}));
    EXPECT_NEAR(screen.receiver->times[3] - screen.receiver->times[0], 1.0, 1.0 / 60 + 1e-9);

    animator->SetTrigger("Entry");
    h.Frames(1);
    EXPECT_VEC2(piece->transform().localScale.xy(), 1, 1);
    EXPECT_LT(GroupAlphaOf(*piece), 1);  // fading in over a tenth of a second
    h.Seconds(0.15);
    EXPECT_NEAR(GroupAlphaOf(*piece), 1, kTolerance);
    EXPECT_VEC2(piece->transform().localScale.xy(), 1, 1);

    engine::AnimationSystem::Of(h.scene).SetReducedMotion(false);
    screen.animation->Play("Slide");
    EXPECT_VEC2(Position(*screen.object), 0, -100);
}
