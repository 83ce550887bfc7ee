// Box colliders: their bounds, what lies under a point, and trigger contacts on fixed steps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SceneHarness.h"

using engine::Bounds;
using engine::BoxCollider2D;
using engine::Collider2D;
using engine::Component;
using engine::GameObject;
using engine::PhysicsSystem;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using testing_support::SceneHarness;

namespace {

// Compares both corners within 1e-4, because rotated and scaled boxes come out of float arithmetic
// with rounding. Empty bounds fail at once, and the ASSERT leaves just this helper, so the calling
// test goes on to its next case.
void ExpectBounds(const Bounds& actual, Vec3 min, Vec3 max) {
    ASSERT_FALSE(actual.empty);
    for (const auto& [got, want] : {std::pair{actual.min, min}, std::pair{actual.max, max}}) {
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }
}

// A scene with a physics system; one fixed step per frame.
struct World {
    World() : harness(0.02f), physics(harness.scene.AddSystem<PhysicsSystem>()) {}

    // Makes a root object at depth 0 that carries one box, 1 x 1 and solid unless told otherwise.
    // The scene is a parameter because the tests call this from inside harness.Build, which hands
    // them the scene.
    BoxCollider2D& Box(Scene& s, const std::string& name, Vec2 at, Vec2 size = {1, 1}, bool trigger = false) {
        GameObject& object = s.CreateObject(name);
        object.transform().localPosition = {at.x, at.y, 0};
        auto& box = object.AddComponent<BoxCollider2D>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }

    // Must stay declared before physics: members are initialised in declaration order, and physics
    // refers to the system that harness.scene creates.
    SceneHarness harness;
    PhysicsSystem& physics;
};

// Journals the contacts its object's trigger is told of, as "object<-other".
struct ContactLog : Component {
    // Not owned. It has to be set before the first contact, since the handler writes through it
    // without a null check.
    std::vector<std::string>* journal = nullptr;
    // Optional. It runs after the entry is written, so a contact is in the journal even when the
    // callback moves the other object away.
    std::function<void(Collider2D& other)> onEnter;
    void OnTriggerEnter2D(Collider2D& other) override {
        journal->push_back(gameObject().name() + "<-" + other.gameObject().name());
        if (onEnter) onEnter(other);
    }
};

}  // namespace

// A 1 x 1 box sits on an object under a holder, and the case alters one of the three after the
// scene is built. No frame runs between the change and the checks, so bounds() has to reflect the
// transforms as they are when it is called.
TEST(ColliderBounds, FollowTheObjectsTransformAndAreEmptyWhileTheColliderIsOff) {
    struct Case {
        const char* name;
        std::function<void(GameObject& holder, GameObject& object, BoxCollider2D& box)> arrange;
        Vec3 min, max;
        bool empty = false;
    };
    const std::vector<Case> cases = {
        {"box of 2 x 1 around an offset, at the object's depth",
         [](GameObject&, GameObject& o, BoxCollider2D& b) {
             // The centre is 1 + 0.5 = 1.5 across and 2 up. Half of 2 x 1 is 1 and 0.5, which
             // gives 0.5 to 2.5 and 1.5 to 2.5, while the depth is the object's 3.
             o.transform().localPosition = {1, 2, 3};
             b.size = {2, 1};
             b.offset = {0.5f, 0};
         },
         {0.5f, 1.5f, 3},
         {2.5f, 2.5f, 3}},
        {"scaled object",
         [](GameObject&, GameObject& o, BoxCollider2D&) {
             o.transform().localScale = {2, 3, 1};
         },
         {-1, -1.5f, 0},
         {1, 1.5f, 0}},
        {"turned a quarter: the box stands upright",
         [](GameObject&, GameObject& o, BoxCollider2D& b) {
             // Half extents of 1 and 0.5 trade places under the 90 degree turn.
             b.size = {2, 1};
             o.transform().localEulerAngles = {0, 0, 90};
         },
         {-0.5f, -1, 0},
         {0.5f, 1, 0}},
        {"under a moved and scaled parent",
         [](GameObject& h, GameObject&, BoxCollider2D&) {
             // The object stays at its holder's origin, so its centre lands at x = 10. The unit
             // box halves to 0.5 wide, hence 9.75 to 10.25, and the depth comes from the holder.
             h.transform().localPosition = {10, 0, -1};
             h.transform().localScale = {0.5f, 0.5f, 1};
         },
         {9.75f, -0.25f, -1},
         {10.25f, 0.25f, -1}},
        {"a layout rectangle's size, in canvas units scaled into the world",
         [](GameObject& h, GameObject& o, BoxCollider2D&) {
             // The rectangle's 300 x 200 replaces the box's own 1 x 1 size. Scaled by 0.01 that is
             // 3 x 2, so the corners lie 1.5 and 1 from the centre.
             h.transform().localScale = {0.01f, 0.01f, 1};
             o.AddComponent<engine::RectTransform>().sizeDelta = {300, 200};
         },
         {-1.5f, -1, 0},
         {1.5f, 1, 0}},
        {"fitRect off keeps its own size",
         [](GameObject&, GameObject& o, BoxCollider2D& b) {
             o.AddComponent<engine::RectTransform>().sizeDelta = {300, 200};
             b.fitRect = false;
         },
         {-0.5f, -0.5f, 0},
         {0.5f, 0.5f, 0}},
        {"disabled", [](GameObject&, GameObject&, BoxCollider2D& b) { b.SetEnabled(false); }, {}, {}, true},
        {"inside an inactive parent",
         [](GameObject& h, GameObject&, BoxCollider2D&) { h.SetActive(false); },
         {},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject* holder = nullptr;
        GameObject* object = nullptr;
        world.harness.Build([&](Scene& s) {
            holder = &s.CreateObject("holder");
            object = &s.CreateObject("object", holder);
            object->AddComponent<BoxCollider2D>();
        });
        auto& box = *object->GetComponent<BoxCollider2D>();
        c.arrange(*holder, *object, box);
        if (c.empty) {
            EXPECT_TRUE(box.bounds().empty);
            // Empty bounds must contain no point. The object's own position is the sharpest probe,
            // because an empty box left at zero size could still claim it.
            EXPECT_FALSE(box.bounds().Contains2D(object->transform().position().xy()));
            EXPECT_EQ(world.physics.OverlapPoint(object->transform().position().xy()), nullptr);
        } else {
            ExpectBounds(box.bounds(), c.min, c.max);
        }
    }
}

// The turned box separates a test of the real shape from one of its axis-aligned bounds, and the
// overlapping pair checks which of two hits is returned.
TEST(OverlapPoint, FindsTheShapeItselfAndPrefersTheLaterObject) {
    World world;
    BoxCollider2D* turned = nullptr;
    BoxCollider2D* below = nullptr;
    BoxCollider2D* above = nullptr;
    world.harness.Build([&](Scene& s) {
        turned = &world.Box(s, "turned", {0, 0}, {2, 2});
        turned->transform().localEulerAngles = {0, 0, 45};  // a diamond reaching 1.41 along each axis
        below = &world.Box(s, "below", {5, 0});
        // Spans 4.7 to 5.7 against 4.5 to 5.5 for the one below, so x = 5 lies in both and x = 4.6
        // in the lower one alone.
        above = &world.Box(s, "above", {5.2f, 0});
    });
    struct Case {
        Vec2 point;
        Collider2D* expected;
    };
    // A point is inside the diamond while |x| + |y| is at most 1.41. For (1.3, 0) the sum is 1.3;
    // for (0.95, 0.95) it is 1.9, although neither coordinate passes 1.41 by itself.
    const std::vector<Case> cases = {
        {{1.3f, 0}, turned},        // inside the diamond
        {{0.95f, 0.95f}, nullptr},  // inside its bounds' corner, outside the diamond
        {{5, 0}, above},            // both contain it: the later object is drawn on top
        {{4.6f, 0}, below},        {{9, 9}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.point.x << ", " << c.point.y << ")");
        EXPECT_EQ(world.physics.OverlapPoint(c.point), c.expected);
    }
    // Switched off with no frame in between, so the query must skip a disabled collider at once
    // and fall through to the one beneath.
    above->SetEnabled(false);
    EXPECT_EQ(world.physics.OverlapPoint({5, 0}), below) << "a disabled collider is not found";
}

TEST(TriggerContacts, AreReportedOncePerEntryToTheTriggersComponents) {
    World world;
    std::vector<std::string> journal;
    BoxCollider2D* trigger = nullptr;
    BoxCollider2D* key = nullptr;
    world.harness.Build([&](Scene& s) {
        trigger = &world.Box(s, "hole", {0, 0}, {1, 1}, true);
        trigger->gameObject().AddComponent<ContactLog>().journal = &journal;
        key = &world.Box(s, "key", {5, 0});
        key->gameObject().AddComponent<ContactLog>().journal = &journal;  // not a trigger: never told
        // The key has a body here, but the tests below expect contacts between objects without
        // one.
        key->gameObject().AddComponent<engine::Rigidbody2D>();
        GameObject& wall = world.Box(s, "plain wall", {5, 0}).gameObject();  // two plain colliders meet
        wall.AddComponent<ContactLog>().journal = &journal;
    });

    // One fixed step per frame; before each, the key is put somewhere (or the trigger switched).
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> told;
    };
    // x is copied into the returned function because that function outlives this call; a captured
    // reference to the parameter would dangle.
    auto keyAt = [&](float x) { return [&, x] { key->transform().localPosition = {x, 0, 0}; }; };
    // The steps build on one another, so their order matters. The hole spans -0.5 to 0.5. At 0.8
    // the key reaches from 0.3 and overlaps, and at 3 it starts at 2.5 and is clear. The key stays
    // at 0.2 for the last four steps, so those contacts come from switching alone.
    const std::vector<Step> steps = {
        {"apart", keyAt(5), {}},
        {"the key enters", keyAt(0.8f), {"hole<-key"}},
        {"stays inside", keyAt(0.5f), {}},
        {"still inside", keyAt(0), {}},
        {"leaves", keyAt(3), {}},
        {"enters anew", keyAt(0.2f), {"hole<-key"}},
        {"trigger switched off", [&] { trigger->SetEnabled(false); }, {}},
        {"switched on again while overlapping: a new contact",
         [&] { trigger->SetEnabled(true); },
         {"hole<-key"}},
        {"the key's object deactivated", [&] { key->gameObject().SetActive(false); }, {}},
        {"and back", [&] { key->gameObject().SetActive(true); }, {"hole<-key"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Cleared before the change, so the comparison covers what this one step reported.
        journal.clear();
        step.change();
        world.harness.Frames(1);
        EXPECT_EQ(journal, step.told);
    }
}

TEST(TriggerContacts, ASecondContactThatEndedInsideTheFirstHandlerIsNotReported) {
    // A key that touches two walls at once: the first wall sends it home, so the second never felt it.
    World world;
    std::vector<std::string> journal;
    BoxCollider2D* key = nullptr;
    world.harness.Build([&](Scene& s) {
        // Wall A covers -0.3 to 0.3 and wall B 0.4 to 1.0. A key one unit wide at 0.35 covers
        // -0.15 to 0.85 and so touches both.
        for (const auto& [name, x] : {std::pair{"wall A", 0.0f}, std::pair{"wall B", 0.7f}}) {  // 0.1 apart
            auto& log =
                world.Box(s, name, {x, 0}, {0.6f, 0.6f}, true).gameObject().AddComponent<ContactLog>();
            log.journal = &journal;
            // Moves the key away while the step is still handing out contacts, so the overlap with
            // wall B has to be checked again before it is reported.
            log.onEnter = [&](Collider2D& other) { other.transform().localPosition = {9, 0, 0}; };
        }
        key = &world.Box(s, "key", {9, 0});
    });
    world.harness.Frames(1);

    key->transform().localPosition = {0.35f, 0, 0};  // over both walls
    world.harness.Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"wall A<-key"});

    journal.clear();
    // The handler left the key at 9, and no frame has run since. The contact with wall A must
    // therefore count as ended already, or this touch would be taken for the old one continuing.
    key->transform().localPosition = {0.35f, 0, 0};
    world.harness.Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"wall A<-key"}) << "touching again is a new contact";
}

TEST(TriggerContacts, BothTriggersOfAPairAreToldAndADestroyedColliderLeavesNothingBehind) {
    World world;
    std::vector<std::string> journal;
    GameObject* ghost = nullptr;
    world.harness.Build([&](Scene& s) {
        // Covers -0.5 to 0.5 and the ghost 0 to 1, so they overlap from the start. With both being
        // triggers, the one pair yields two entries, the earlier object's first.
        world.Box(s, "left", {0, 0}, {1, 1}, true).gameObject().AddComponent<ContactLog>().journal = &journal;
        ghost = &world.Box(s, "ghost", {0.5f, 0}, {1, 1}, true).gameObject();
        ghost->AddComponent<ContactLog>().journal = &journal;
    });
    world.harness.Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"left<-ghost", "ghost<-left"}));

    // The ghost is destroyed while still in contact, and its pointer is not used again. The frames
    // that follow must neither report to left anew nor keep the dead collider listed.
    world.harness.scene.Destroy(*ghost);
    world.harness.Frames(3);
    EXPECT_EQ(world.physics.colliders().size(), 1u);
    EXPECT_EQ(journal.size(), 2u);
}
