// The part every interactive level shares: the play flag and its reports, the activation and
// deactivation steps, the pointer drag with its drop test, the swipe, the mover laws and the
// indicators shown by tint. A tiny level group built in the test: a controller on the group object,
// a draggable piece, a drop target and a child with a delayed call of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/protocol/Movers.h"
#include "levels/protocol/PlayFlag.h"
#include "levels/protocol/PointerDrag.h"
#include "levels/protocol/Tint.h"
#include "tests/support/SceneHarness.h"

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;

namespace {

const engine::render::Sprite kSquare{"sprites/square.svg", {100, 100}};  // one world unit across

class FixtureController;

// A child that counts its resets and has a delayed call of its own ("reveal").
class Child : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    int reveals = 0;
    void Awake() override {
        RegisterOperation("reveal", [this] { ++reveals; });
    }
    void reset() { journal->push_back(gameObject().name()); }
};

class FixtureController : public engine::Behaviour {
  public:
    Child* first = nullptr;
    Child* second = nullptr;
    bool canPlay() const { return m_play.canPlay(); }
    void lose() { m_play.Lose(*this, nullptr); }  // no game controller: the report is logged only
    void stop() { m_play.Stop(*this); }
    void OnEnable() override {
        m_play.Activate([this] { first->reset(); }, [this] { second->reset(); });
    }
    void OnDisable() override { m_play.Deactivate(*this); }

  private:
    levels::PlayFlag m_play;
};

// The dragged piece: the gate, then the pointer drag; a release counts a drop on the target.
class Dragger : public engine::Behaviour {
  public:
    FixtureController* controller = nullptr;
    GameObject* target = nullptr;
    levels::PointerDrag drag;
    int drops = 0, releases = 0;
    void OnMouseDown() override {
        if (controller->canPlay()) drag.Grip(transform());
    }
    void OnMouseDrag() override {
        if (controller->canPlay()) drag.Follow(transform());
    }
    void OnMouseUp() override {
        if (!controller->canPlay()) return;
        ++releases;
        if (levels::DroppedOn(gameObject(), *target)) ++drops;
    }
};

class LevelProtocolTest : public testing::Test {
  protected:
    LevelProtocolTest() : input(engine::InstallInput(harness.scene).input()) {
        harness.Build([this](Scene& s) {
            GameObject& camera = s.CreateObject("MainCamera");
            camera.SetTag("MainCamera");
            camera.transform().localPosition = {0, 0, -10};
            camera.AddComponent<engine::Camera>();

            group = &s.CreateObject("Level");
            group->SetActive(false);
            controller = &group->AddComponent<FixtureController>();
            for (Child** child : {&controller->first, &controller->second}) {
                GameObject& object = s.CreateObject(child == &controller->first ? "first" : "second", group);
                *child = &object.AddComponent<Child>();
                (*child)->journal = &resets;
            }
            {
                GameObject& object = s.CreateObject("target", group);
                object.transform().SetPosition({3, 0, 0});
                auto& sprite = object.AddComponent<engine::SpriteRenderer>();
                sprite.sprite = &kSquare;
                sprite.size = {2, 2};
                target = &object;
            }
            {
                GameObject& object = s.CreateObject("piece", group);
                object.transform().SetPosition({-3, 0, 0});
                object.AddComponent<engine::SpriteRenderer>().sprite = &kSquare;
                object.AddComponent<engine::BoxCollider2D>();
                dragger = &object.AddComponent<Dragger>();
                dragger->controller = controller;
                dragger->target = target;
                piece = &object;
            }
        });
        group->SetActive(true);
        resets.clear();
    }

    // Screen pixels of a world point: 72 pixels per world unit around the window's centre.
    static Vec2 Screen(Vec2 world) { return {640 + world.x * 72, 360 + world.y * 72}; }
    void Press(Vec2 world) {
        const Vec2 p = Screen(world);
        input.PointerDown(p.x, p.y);
        harness.Frames(1);
    }
    void MoveTo(Vec2 world) {
        const Vec2 p = Screen(world);
        input.PointerMove(p.x, p.y);
        harness.Frames(1);
    }
    void Release(Vec2 world) {
        const Vec2 p = Screen(world);
        input.PointerUp(p.x, p.y);
        harness.Frames(1);
    }
    Vec3 PiecePosition() const { return piece->transform().position(); }

    testing_support::SceneHarness harness;
    engine::Input& input;
    GameObject* group = nullptr;
    GameObject* piece = nullptr;
    GameObject* target = nullptr;
    FixtureController* controller = nullptr;
    Dragger* dragger = nullptr;
    std::vector<std::string> resets;
};

TEST_F(LevelProtocolTest, APieceKeepsTheSpotWhereItWasGrippedAndItsDepth) {
    piece->transform().SetPosition({-3, 0, 0.5f});
    Press({-2.75f, 0.25f});  // a quarter unit right of and above the piece's centre
    MoveTo({1.25f, 1.25f});
    const Vec3 at = PiecePosition();
    EXPECT_NEAR(at.x, 1, 1e-4);
    EXPECT_NEAR(at.y, 1, 1e-4);
    EXPECT_FLOAT_EQ(at.z, 0.5f);
}

TEST_F(LevelProtocolTest, WithThePlayFlagFalseAPressMovesNothingNorDoesItsDragOrRelease) {
    controller->stop();
    Press({-3, 0});
    MoveTo({3, 0});
    Release({3, 0});
    EXPECT_EQ(PiecePosition(), (Vec3{-3, 0, 0}));
    EXPECT_EQ(dragger->releases, 0);
}

TEST_F(LevelProtocolTest, AReleaseFarFromThePressedObjectStillReachesIt) {
    Press({-3, 0});
    Release({8, 4});  // the pointer went up far from where it was pressed
    EXPECT_EQ(dragger->releases, 1);
    EXPECT_EQ(dragger->drops, 0);
    EXPECT_NEAR(PiecePosition().x, 8, 1e-4);  // the piece followed to the release point first
}

TEST_F(LevelProtocolTest, TheDropTestTakesTheTargetsSpriteBoxOnAllThreeAxes) {
    struct Case {
        const char* what;
        Vec3 at;
        bool inside;
    } cases[] = {
        {"centre", {3, 0, 0}, true},
        {"on the box's edge", {4, 1, 0}, true},
        {"beside it", {4.01f, 0, 0}, false},
        {"above it", {3, 1.01f, 0}, false},
        {"inside in x and y, at another depth", {3, 0, 1}, false},
    };
    for (const Case& c : cases) {
        piece->transform().SetPosition(c.at);
        EXPECT_EQ(levels::DroppedOn(*piece, *target), c.inside) << c.what;
    }
    target->SetActive(false);  // a target that shows nothing takes no drop
    piece->transform().SetPosition({3, 0, 0});
    EXPECT_FALSE(levels::DroppedOn(*piece, *target));
}

TEST_F(LevelProtocolTest, ASwipeIsMeasuredInWorldUnitsFromThePressPoint) {
    Press({1, 1});
    levels::Swipe swipe;
    swipe.Press(harness.scene);
    MoveTo({1.5f, -1});
    const Vec3 moved = swipe.Moved(harness.scene);
    EXPECT_NEAR(moved.x, 0.5f, 1e-4);
    EXPECT_NEAR(moved.y, -2, 1e-4);
    Release({1.5f, -1});
}

TEST(LevelMovers, InterpolateSlowsNearTheTargetAndStepTowardsNeverPassesIt) {
    struct Case {
        const char* what;
        Vec3 got, expected;
    } cases[] = {
        {"interpolate, a fifth of a second goes all the way",
         levels::Interpolate({0, 0, 0}, {0, 10, 0}, 0.2f),
         {0, 10, 0}},
        {"interpolate, a long frame is held at the target",
         levels::Interpolate({0, 0, 0}, {0, 10, 0}, 1),
         {0, 10, 0}},
        {"interpolate, 0.02 s covers a tenth of what is left",
         levels::Interpolate({0, 5, 0}, {0, 10, 0}, 0.02f),
         {0, 5.5f, 0}},
        {"step towards, along the line", levels::StepTowards({0, 0, 0}, {3, 4, 0}, 2.5f), {1.5f, 2, 0}},
        {"step towards, a long step stops on the target",
         levels::StepTowards({0, 0, 0}, {3, 4, 0}, 9),
         {3, 4, 0}},
        {"step towards, at speed 0 nothing moves", levels::StepTowards({1, 1, 0}, {3, 4, 0}, 0), {1, 1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.got.x, c.expected.x, 1e-4) << c.what;
        EXPECT_NEAR(c.got.y, c.expected.y, 1e-4) << c.what;
    }
}

TEST_F(LevelProtocolTest, TwoLossesWithinTheDelayLeaveTwoPlayCallsThatEachOnlySetTheFlag) {
    controller->lose();
    harness.Seconds(0.3);
    controller->lose();
    EXPECT_FALSE(controller->canPlay());
    EXPECT_EQ(harness.scene.pendingInvokeCount(), 2u);
    harness.Seconds(0.41);  // the first "play" falls due
    EXPECT_TRUE(controller->canPlay());
    EXPECT_EQ(harness.scene.pendingInvokeCount(), 1u);
    harness.Seconds(0.3);  // and the second, which changes nothing more
    EXPECT_TRUE(controller->canPlay());
    EXPECT_EQ(harness.scene.pendingInvokeCount(), 0u);
    EXPECT_TRUE(resets.empty());  // "play" resets nothing
}

TEST_F(LevelProtocolTest, StopCallsOffAPlayStillDueFromAnEarlierLoss) {
    controller->lose();
    harness.Seconds(0.2);
    controller->stop();  // a mover now decides the outcome: the old "play" must not hand play back
    harness.Seconds(1);
    EXPECT_FALSE(controller->canPlay());
}

TEST_F(LevelProtocolTest, EachActivationSetsTheFlagAndResetsTheListedChildrenInOrder) {
    controller->stop();
    group->SetActive(false);
    group->SetActive(true);
    EXPECT_TRUE(controller->canPlay());
    group->SetActive(false);
    EXPECT_FALSE(controller->canPlay());
    group->SetActive(true);
    EXPECT_EQ(resets, (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(LevelProtocolTest, TakingTheGroupOffCallsOffItsChildrensDelayedCallsButNotPlay) {
    controller->first->Invoke("reveal", 0.5f);
    controller->lose();
    group->SetActive(false);  // a pop-up takes the level off, and it is staged afresh at once
    group->SetActive(true);
    controller->second->Invoke("reveal", 0.5f);  // scheduled by the new staging: it stays
    harness.Seconds(1);
    EXPECT_EQ(controller->first->reveals, 0);
    EXPECT_EQ(controller->second->reveals, 1);
    EXPECT_TRUE(controller->canPlay());
}

TEST_F(LevelProtocolTest, AnIndicatorIsShownAndHiddenByItsTintAndStaysInPlace) {
    levels::HideByTint(*target);
    EXPECT_FALSE(levels::ShownByTint(*target));
    EXPECT_EQ(target->GetComponent<engine::SpriteRenderer>()->color.a, 0);
    piece->transform().SetPosition({3, 0, 0});
    EXPECT_TRUE(levels::DroppedOn(*piece, *target));  // hidden, it still takes a drop
    levels::ShowByTint(*target);
    EXPECT_TRUE(levels::ShownByTint(*target));
    EXPECT_EQ(target->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
}

}  // namespace
