// The pointer, the back key and pause notifications, as game code sees them frame by frame.
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SceneHarness.h"

using engine::BoxCollider2D;
using engine::Button;
using engine::Canvas;
using engine::Component;
using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::Key;
using engine::PointerEventData;
using engine::RectTransform;
using engine::Scene;
using engine::Vec2;
using Journal = std::vector<std::string>;

namespace {

// With the default 1280 x 720 window and a camera of orthographic size 3.6, one canvas unit is one
// pixel and one world unit is 100 pixels, both measured from the centre of the screen.
Vec2 Px(float x, float y) { return {640 + x, 360 + y}; }
// The camera shows 3.6 units up and 3.6 down, which is 7.2 units over 720 pixels. World(3, 0) is
// therefore the pixel (940, 360), the same point as Px(300, 0).
Vec2 World(float x, float y) { return Px(100 * x, 100 * y); }

// Writes every pointer event it is told into a journal, as "label:event".
struct Listener : Component {
    // Must be set before the first event, because Note uses it without a null check; Stage::Listen
    // does so right after adding the component.
    Journal* journal = nullptr;
    std::string label;
    bool takesWidgetEvents = false;
    std::function<void(Listener&, const std::string&)> onEvent;  // acts inside the handler
    // Filled only by the events that carry pointer data. The plain mouse, pause and focus calls
    // leave the previous value standing.
    PointerEventData last;

    void Note(const std::string& what) {
        // Written before the hook runs, so the entry is there even when the hook destroys or
        // deactivates this very object.
        journal->push_back(label + ":" + what);
        if (onEvent) onEvent(*this, what);
    }
    void Note(const std::string& what, const PointerEventData& data) {
        // Stored before the note, so a hook can already read the data of the event it reacts to.
        last = data;
        Note(what);
    }
    void OnMouseDown() override { Note("down"); }
    void OnMouseDrag() override { Note("drag"); }
    void OnMouseUp() override { Note("up"); }
    void OnPointerDown(const PointerEventData& e) override { Note("pointerDown", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("pointerUp", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("pointerClick", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("beginDrag", e); }
    // Named apart from the collider's "drag", so a journal shows which of the two routes delivered
    // the event.
    void OnDrag(const PointerEventData& e) override { Note("uiDrag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("endDrag", e); }
    void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    bool ReceivesPointerEvents() const override { return takesWidgetEvents; }
};

// A tiny scene: a main camera, a root canvas fitted to it, the input-event dispatcher, and whatever a
// test adds. Every event queued here is handled by the next Frame().
class Stage {
  public:
    // Multi-touch is off for every stage unless a test turns it on itself, so by default a second
    // finger is ignored.
    Stage() : input(engine::InstallInput(harness.scene).input()) { input.multiTouchEnabled = false; }

    void Build(const std::function<void(Stage&, Scene&)>& recipe) {
        // The camera, the canvas and the event system are made before the recipe is called, so a
        // recipe may use st.canvas as a parent straight away.
        harness.Build([this, recipe](Scene& s) {
            GameObject& camera = s.CreateObject("Camera");
            camera.SetTag("MainCamera");
            camera.AddComponent<engine::Camera>().orthographicSize = 3.6f;
            canvas = &s.CreateObject("Canvas");
            canvas->AddComponent<RectTransform>();
            canvas->AddComponent<Canvas>();
            eventSystem = &s.CreateObject("EventSystem");
            eventSystem->AddComponent<engine::EventSystem>();
            recipe(*this, s);
        });
        // Done after the build, when the camera it fits to exists, and before any test turns
        // pixels into canvas positions.
        canvas->GetComponent<Canvas>()->FitToCamera();
    }

    // ---- building blocks
    Listener& Listen(GameObject& object, bool takesWidgetEvents = false) {
        auto& listener = object.AddComponent<Listener>();
        // The listener keeps the address of this stage's journal, so the stage has to stay where
        // it is while its scene is in use.
        listener.journal = &journal;
        listener.label = object.name();
        listener.takesWidgetEvents = takesWidgetEvents;
        return listener;
    }
    // An image of `size` canvas units at canvas position `at`, under `parent` (the root canvas if null).
    GameObject& Widget(Scene& s, const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        // Widgets added later come later in the hierarchy and so lie on top at equal sorting
        // order. The tests use this to cover one widget with another.
        GameObject& object = s.CreateObject(name, parent ? parent : canvas);
        auto& rect = object.AddComponent<RectTransform>();
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(at);
        object.AddComponent<Image>();
        return object;
    }
    // A button whose clicks are journalled as "name:click".
    Button& ButtonWidget(Scene& s, const std::string& name, Vec2 at, Vec2 size = {100, 100}) {
        auto& button = Widget(s, name, at, size).AddComponent<Button>();
        // The name is copied into the callback, since the parameter is a reference that may be
        // gone by the time a click arrives.
        button.AddListener([this, name] { journal.push_back(name + ":click"); });
        return button;
    }
    // A world sprite with a box collider, `size` world units, centred at `at`.
    Listener& Collider(Scene& s, const std::string& name, Vec2 at, Vec2 size = {1, 1}, int sortingOrder = 0,
                       GameObject* parent = nullptr) {
        GameObject& object = s.CreateObject(name, parent);
        // Set as a world position after the object has its parent, so `at` means the same place
        // with or without one.
        object.transform().SetPosition({at.x, at.y, 0});
        object.AddComponent<engine::SpriteRenderer>().sortingOrder = sortingOrder;
        object.AddComponent<BoxCollider2D>().size = size;
        // Listens without widget events: a collider is told through the OnMouse calls, which do
        // not depend on that switch.
        return Listen(object);
    }

    // ---- driving it
    Journal Frame() {
        // Cleared first, so the result holds one frame only. Entries written between two frames
        // are dropped, and the returned copy is not changed by later frames.
        journal.clear();
        harness.Frames(1);
        return journal;
    }
    Journal Tap(Vec2 at) {
        // Press and release are both queued before the frame, so a tap begins and ends within a
        // single frame.
        input.PointerDown(at.x, at.y);
        input.PointerUp(at.x, at.y);
        return Frame();
    }
    void Down(Vec2 p, std::int64_t id = Input::kMouse) { input.PointerDown(p.x, p.y, id); }
    void Move(Vec2 p, std::int64_t id = Input::kMouse) { input.PointerMove(p.x, p.y, id); }
    void Up(Vec2 p, std::int64_t id = Input::kMouse) { input.PointerUp(p.x, p.y, id); }

    // Has to be declared before the input reference, because members are initialised in this order
    // and the constructor takes the input from the harness's scene.
    testing_support::SceneHarness harness;
    Input& input;
    GameObject* canvas = nullptr;
    GameObject* eventSystem = nullptr;
    Journal journal;
};

}  // namespace

TEST(ColliderPointer, APressIsToldEveryFrameWhileHeldAndReleasedWhereverThePointerGoesUp) {
    Stage stage;
    stage.Build([](Stage& st, Scene& s) {
        st.Collider(s, "piece", {0, 0});
        st.Collider(s, "other", {3, 0});
    });

    // Frame by frame: what the frame's events are, what the colliders are told, what the queries say.
    struct Row {
        // An empty events function means that nothing is queued for that frame, which is how the
        // rows for a still pointer and for the frame after the release are written.
        const char* frame;
        std::function<void()> events;
        Journal told;
        bool down, held, up;
    };
    // The press belongs to the piece from the first row on: it is told of a drag each held frame,
    // even without movement, and gets the release although the pointer is then over the other
    // collider, which is told nothing. Down and up each hold for one frame, and the button no
    // longer counts as held in the frame of the release.
    const std::vector<Row> rows = {
        {"press over the piece", [&] { stage.Down(World(0, 0)); }, {"piece:down"}, true, true, false},
        {"held still", nullptr, {"piece:drag"}, false, true, false},
        {"held still again", nullptr, {"piece:drag"}, false, true, false},
        {"moved onto the other collider",
         [&] { stage.Move(World(3, 0)); },
         {"piece:drag"},
         false,
         true,
         false},
        {"let go over the other collider", [&] { stage.Up(World(3, 0)); }, {"piece:up"}, false, false, true},
        {"after the release", nullptr, {}, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frame);
        if (row.events) row.events();
        EXPECT_EQ(stage.Frame(), row.told);
        EXPECT_EQ(stage.input.GetMouseButtonDown(), row.down);
        EXPECT_EQ(stage.input.GetMouseButton(), row.held);
        EXPECT_EQ(stage.input.GetMouseButtonUp(), row.up);
    }
    // The pointer stays where it was let go, also in the frame after the release.
    EXPECT_EQ(stage.input.mousePosition(), World(3, 0));
}

TEST(ColliderPointer, OneFramesEventsAreHandledInTheOrderTheyCame) {
    struct Case {
        const char* name;
        std::vector<std::function<void(Stage&)>> events;
        Journal told;
    };
    // Each helper returns a function holding its own copy of the point, because the events are run
    // long after the helper has returned.
    auto down = [](Vec2 p) { return [p](Stage& st) { st.Down(p); }; };
    auto move = [](Vec2 p) { return [p](Stage& st) { st.Move(p); }; };
    auto up = [](Vec2 p) { return [p](Stage& st) { st.Up(p); }; };
    // The piece is one unit wide and reaches from -0.5 to 0.5, so a point two units to the side is
    // clearly off it.
    const Vec2 on = World(0, 0), beside = World(2, 0);
    const std::vector<Case> cases = {
        {"press and release make a tap", {down(on), up(on)}, {"piece:down", "piece:up"}},
        {"a move before the release is seen before it",
         {down(on), move(beside), up(beside)},
         {"piece:down", "piece:drag", "piece:up"}},
        {"a release away from the last move counts as a move",
         {down(on), up(beside)},
         {"piece:down", "piece:drag", "piece:up"}},
        {"two taps",
         {down(on), up(on), down(on), up(on)},
         {"piece:down", "piece:up", "piece:down", "piece:up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.Build([](Stage& st, Scene& s) { st.Collider(s, "piece", {0, 0}); });
        // Everything is queued before the one frame runs, so the order in the journal can come
        // only from the order of the queue.
        for (const auto& event : c.events) event(stage);
        EXPECT_EQ(stage.Frame(), c.told);
        // Both edges are reported even though the press is already over when the frame ends, so
        // code that asks once a frame does not miss a quick tap.
        EXPECT_TRUE(stage.input.GetMouseButtonDown());
        EXPECT_TRUE(stage.input.GetMouseButtonUp());
        EXPECT_FALSE(stage.input.GetMouseButton());
        // The finished press leaves nothing behind, neither a late drag nor a second release.
        EXPECT_EQ(stage.Frame(), Journal{});
    }
}

TEST(ColliderPointer, TheTopmostColliderUnderThePointerTakesThePress) {
    struct Case {
        const char* name;
        std::function<void(Stage&, Scene&)> build;  // builds "low" and "high", overlapping at the origin
    };
    const std::vector<Case> cases = {
        {"the higher sprite sorting order, though earlier in the hierarchy",
         [](Stage& st, Scene& s) {
             // The higher sprite is created first, so taking the latest object would pick the
             // wrong one and fail this case.
             st.Collider(s, "high", {0, 0}, {1, 1}, 3);
             st.Collider(s, "low", {0.2f, 0}, {1, 1}, 1);
         }},
        {"at equal sorting order, the later object",
         [](Stage& st, Scene& s) {
             st.Collider(s, "low", {0, 0}, {1, 1}, 2);
             st.Collider(s, "high", {0.2f, 0}, {1, 1}, 2);
         }},
        {"a child above its parent",
         [](Stage& st, Scene& s) {
             GameObject& parent = st.Collider(s, "low", {0, 0}, {2, 2}).gameObject();
             st.Collider(s, "high", {0, 0}, {1, 1}, 0, &parent);
         }},
        {"a stage piece in a canvas drawn above the world sprites",
         [](Stage& st, Scene& s) {
             GameObject& layer = s.CreateObject("pop-up layer", st.canvas);
             layer.AddComponent<RectTransform>().sizeDelta = {1280, 720};
             auto& canvas = layer.AddComponent<Canvas>();
             // The layer's canvas sorts by itself at 10, above the sprite's 5. The sprite is added
             // last, so order of creation alone would give it the press.
             canvas.overrideSorting = true;
             canvas.sortingOrder = 10;
             GameObject& piece = s.CreateObject("high", &layer);
             piece.AddComponent<RectTransform>().sizeDelta = {80, 80};  // the collider fits the rectangle
             piece.AddComponent<BoxCollider2D>();
             st.Listen(piece);
             st.Collider(s, "low", {0, 0}, {1, 1}, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.Build(c.build);
        // The point is 10 pixels right of the centre and inside both colliders in each case. A box
        // centred at 0.2 reaches from -0.3 to 0.7, and the 80 pixel piece reaches 40 pixels to
        // each side.
        EXPECT_EQ(stage.Tap(World(0.1f, 0)), (Journal{"high:down", "high:up"}));
    }
}

TEST(ButtonPointer, AClickNeedsPressAndReleaseOnTheSameInteractableButtonWithInputOn) {
    struct Case {
        const char* name;
        Vec2 releaseAt;
        bool interactable;
        bool inputOffBeforeRelease;
        Journal told;
    };
    // Each button is 100 pixels wide, so a covers -250 to -150 and b covers 150 to 250. The last
    // point lies above both but still on the screen.
    const Vec2 overA = Px(-200, 0), overB = Px(200, 0), overNothing = Px(0, 300);
    const std::vector<Case> cases = {
        {"released on the same button", overA, true, false, {"a:click"}},
        {"released on another button", overB, true, false, {}},
        {"released over nothing", overNothing, true, false, {}},
        {"not interactable", overA, false, false, {}},
        {"input turned off between press and release", overA, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        Button* a = nullptr;
        stage.Build([&](Stage& st, Scene& s) {
            a = &st.ButtonWidget(s, "a", {-200, 0});
            st.ButtonWidget(s, "b", {200, 0});
        });
        // Set after the build and before the press. Such a button still counts as pressed while it
        // is held, as the check below expects in every case; only the click is withheld.
        a->interactable = c.interactable;

        stage.Down(overA);
        stage.Frame();
        EXPECT_TRUE(a->pressed()) << "the pressed look shows while held";
        if (c.inputOffBeforeRelease) {
            // Switching off the event system object is how the game turns widget input off. The
            // frame that follows lets the button drop its press before any release comes.
            stage.eventSystem->SetActive(false);
            stage.Frame();
            EXPECT_FALSE(a->pressed()) << "the press ends when input goes off";
        }
        stage.Up(c.releaseAt);
        EXPECT_EQ(stage.Frame(), c.told);
        EXPECT_FALSE(a->pressed());
    }
}

TEST(ButtonPointer, WithInputOffAPressGoesToTheColliderUnderTheButtonAndClicksNothing) {
    Stage stage;
    Button* button = nullptr;
    stage.Build([&](Stage& st, Scene& s) {
        st.Collider(s, "piece", {0, 0});
        button = &st.ButtonWidget(s, "button", {0, 0});
    });
    EXPECT_EQ(stage.Tap(World(0, 0)), Journal{"button:click"}) << "with input on the button covers the piece";

    // With the event system off, widgets no longer catch the pointer, so the button stops
    // shielding the collider below it. Colliders are told of presses either way.
    stage.eventSystem->SetActive(false);
    // Press and release go into separate frames here, so the button can be checked while the
    // pointer is still held.
    stage.Down(World(0, 0));
    EXPECT_EQ(stage.Frame(), Journal{"piece:down"});
    EXPECT_FALSE(button->pressed());
    stage.Up(World(0, 0));
    EXPECT_EQ(stage.Frame(), Journal{"piece:up"});
}

TEST(ButtonPointer, OnlyWidgetsThatCatchHitsTakeATapAndTheTopmostOneWins) {
    struct Case {
        const char* name;
        std::function<void(Stage&, Scene&)> build;
        Journal told;
    };
    auto overlay = [](Stage& st, Scene& s, bool catchesHits) {
        // The image is 300 units wide and is added last in these cases, so it lies over everything
        // else at the same sorting order. Whether it takes the tap then depends only on
        // raycastTarget.
        st.Widget(s, "overlay", {0, 0}, {300, 300}).GetComponent<Image>()->raycastTarget = catchesHits;
    };
    const std::vector<Case> cases = {
        {"an image that ignores hits lets the button below click",
         [&](Stage& st, Scene& s) {
             st.ButtonWidget(s, "button", {0, 0});
             overlay(st, s, false);
         },
         {"button:click"}},
        {"an image that ignores hits lets the collider below take the press",
         [&](Stage& st, Scene& s) {
             st.Collider(s, "piece", {0, 0});
             overlay(st, s, false);
         },
         {"piece:down", "piece:up"}},
        {"an image that catches hits covers the button below",
         [&](Stage& st, Scene& s) {
             st.ButtonWidget(s, "button", {0, 0});
             overlay(st, s, true);
         },
         {}},
        {"an image that catches hits covers the collider below",
         [&](Stage& st, Scene& s) {
             st.Collider(s, "piece", {0, 0});
             overlay(st, s, true);
         },
         {}},
        {"a caption image inside a button clicks the button",
         [](Stage& st, Scene& s) {
             Button& button = st.ButtonWidget(s, "button", {0, 0});
             // The caption is the topmost image under the pointer but has no button of its own, so
             // the press passes up to the button it sits in.
             st.Widget(s, "caption", {0, 0}, {50, 50}, &button.gameObject());
         },
         {"button:click"}},
        {"a button in a canvas sorted above lies on top of a later image",
         [&](Stage& st, Scene& s) {
             GameObject& layer = s.CreateObject("pop-up layer", st.canvas);
             layer.AddComponent<RectTransform>().sizeDelta = {1280, 720};
             auto& canvas = layer.AddComponent<Canvas>();
             canvas.overrideSorting = true;
             canvas.sortingOrder = 10;
             // Moved under the layer after it was made. The button keeps its local position, so it
             // stays at the centre but now sorts with the layer's canvas at 10.
             st.ButtonWidget(s, "button", {0, 0}).gameObject().SetParent(&layer);
             overlay(st, s, true);
         },
         {"button:click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        stage.Build(c.build);
        // The point (10, 10) is inside every shape used here. The smallest, the caption, reaches
        // 25 pixels from the centre.
        EXPECT_EQ(stage.Tap(Px(10, 10)), c.told);
    }
}

TEST(WidgetPointer, DragEventsReachTheWidgetBehaviourWithWhereThePressBegan) {
    Stage stage;
    Listener* handle = nullptr;
    stage.Build([&](Stage& st, Scene& s) {
        handle = &st.Listen(st.Widget(s, "handle", {0, 0}, {100, 100}), true);
    });

    stage.Down(Px(0, 0));
    EXPECT_EQ(stage.Frame(), Journal{"handle:pointerDown"});
    // The event names the object that took the press, which is this widget itself.
    EXPECT_EQ(handle->last.pressedObject, &handle->gameObject());

    stage.Move(Px(2, 0));  // within the drag threshold: still a tap
    EXPECT_EQ(stage.Frame(), Journal{});

    stage.Move(Px(10, 0));
    // The move that passes the threshold starts the drag and also counts as its first step, so
    // both events come in one frame.
    EXPECT_EQ(stage.Frame(), (Journal{"handle:beginDrag", "handle:uiDrag"}));
    EXPECT_EQ(handle->last.position, Px(10, 0));
    // Counted from the previous pointer position, 10 - 2 = 8, and not from where the press began.
    // The small move that caused no event still shifted that position.
    EXPECT_EQ(handle->last.delta, (Vec2{8, 0}));
    EXPECT_EQ(handle->last.pressPosition, Px(0, 0));
    EXPECT_TRUE(handle->last.dragging);

    stage.Move(Px(20, 5));
    stage.Move(Px(30, 5));
    EXPECT_EQ(stage.Frame(), (Journal{"handle:uiDrag", "handle:uiDrag"})) << "every move is a drag";

    stage.Up(Px(30, 5));
    // The click comes although the widget was dragged, because the release is still over it: (30,
    // 5) lies within its 50 pixels to each side. The drag ends last.
    EXPECT_EQ(stage.Frame(), (Journal{"handle:pointerUp", "handle:pointerClick", "handle:endDrag"}));
    EXPECT_EQ(handle->last.position, Px(30, 5));
}

TEST(PointerSafety, APressedObjectThatGoesAwayMidPressIsNeverCalledAgain) {
    struct Case {
        const char* name;
        bool widget;
        std::function<void(Scene&, GameObject&)> goAway;
        bool backBeforeRelease = false;  // activated again: still no part of that press
    };
    const std::vector<Case> cases = {
        {"collider object destroyed", false, [](Scene& s, GameObject& o) { s.Destroy(o); }},
        {"collider object deactivated", false, [](Scene&, GameObject& o) { o.SetActive(false); }},
        {"collider object deactivated and activated again", false,
         [](Scene&, GameObject& o) { o.SetActive(false); }, true},
        {"parent of the collider object destroyed", false,
         [](Scene& s, GameObject& o) { s.Destroy(*o.parent()); }},
        {"button destroyed", true, [](Scene& s, GameObject& o) { s.Destroy(o); }},
        {"button deactivated", true, [](Scene&, GameObject& o) { o.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        GameObject* pressed = nullptr;
        stage.Build([&](Stage& st, Scene& s) {
            if (c.widget) {
                pressed = &st.ButtonWidget(s, "pressed", {0, 0}).gameObject();
                // A button by itself journals only clicks, so a listener on the same object shows
                // the presses and drags it gets.
                st.Listen(*pressed, true);
            } else {
                // The holder gives the collider a parent, which the case that destroys the parent
                // needs.
                GameObject& holder = s.CreateObject("holder");
                pressed = &st.Collider(s, "pressed", {0, 0}, {1, 1}, 0, &holder).gameObject();
            }
        });
        stage.Down(World(0, 0));
        // One entry is right for both kinds: "down" for the collider or "pointerDown" for the
        // widget.
        EXPECT_EQ(stage.Frame().size(), 1u);

        // Gone inside a frame, from the pressed object's own handler, then the frames run on.
        Listener* listener = pressed->GetComponent<Listener>();
        // Set only after the press has been told, so the object goes away in the middle of a
        // press. The hook ignores "beginDrag", which is why a widget still gets its "uiDrag"
        // before it disappears.
        listener->onEvent = [&](Listener& self, const std::string& what) {
            if (what == "drag" || what == "uiDrag") c.goAway(stage.harness.scene, self.gameObject());
        };
        if (c.widget) {
            // A widget hears of a drag only once the pointer moves, and 20 pixels is past the
            // threshold. A held collider gets its drag without any move.
            stage.Move(World(0.2f, 0));
            EXPECT_EQ(stage.Frame(), (Journal{"pressed:beginDrag", "pressed:uiDrag"}));
        } else {
            EXPECT_EQ(stage.Frame(), Journal{"pressed:drag"});
        }
        // The pointer is still held in this frame, so a press that had not been dropped would show
        // up as another drag.
        EXPECT_EQ(stage.Frame(), Journal{});
        if (c.backBeforeRelease) {
            // Only a case that deactivates sets this flag, so the object still exists and the
            // pointer may be used.
            pressed->SetActive(true);
            EXPECT_EQ(stage.Frame(), Journal{});
        }
        // Released exactly where the press began, the spot most likely to give a click or a
        // release if the press were still remembered.
        stage.Up(World(0, 0));
        EXPECT_EQ(stage.Frame(), Journal{}) << "no release, click or drag end for what is gone";
    }
}

TEST(PointerTouches, WithMultiTouchOffOnlyTheFirstTouchCounts) {
    for (const bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch ? "multi-touch on" : "multi-touch off");
        Stage stage;
        stage.input.multiTouchEnabled = multiTouch;
        stage.Build([](Stage& st, Scene& s) {
            st.Collider(s, "first", {-2, 0});
            st.Collider(s, "second", {2, 0});
        });
        // The last argument is the touch number, which ties each later move or release to its own
        // press.
        stage.Down(World(-2, 0), 0);
        stage.Down(World(2, 0), 1);
        EXPECT_EQ(stage.Frame(), multiTouch ? (Journal{"first:down", "second:down"}) : Journal{"first:down"});

        stage.Up(World(2, 0), 1);
        // The queued release is told before the held touch gets its drag for the frame. With
        // multi-touch off, the second touch was not taken up, so its release is ignored as well.
        EXPECT_EQ(stage.Frame(), multiTouch ? (Journal{"second:up", "first:drag"}) : Journal{"first:drag"});
        EXPECT_TRUE(stage.input.GetMouseButton()) << "the first touch is still down";

        stage.Up(World(-2, 0), 0);
        EXPECT_EQ(stage.Frame(), Journal{"first:up"});
        EXPECT_FALSE(stage.input.GetMouseButton());
    }
}

namespace {

// Counts in which frames and in how many fixed steps the back key reads as down.
struct BackKeyWatcher : engine::Behaviour {
    std::vector<std::uint64_t> framesSeen;
    int stepsSeen = 0;
    void Update() override {
        // Notes the frame number instead of a count, so the test can tell a late answer from a
        // repeated one.
        if (scene().GetService<Input>()->GetKeyDown(Key::Back))
            framesSeen.push_back(scene().time().frameCount);
    }
    void FixedUpdate() override {
        if (scene().GetService<Input>()->GetKeyDown(Key::Back)) ++stepsSeen;
    }
};

}  // namespace

TEST(BackKey, IsDownForExactlyOneFrameAndExactlyOneFixedStep) {
    struct Case {
        const char* name;
        float frameSeconds;
    };
    // At 0.01 s the press lands in a frame without a fixed step (steps run on even frames).
    const std::vector<Case> cases = {{"frames without a fixed step", 0.01f},
                                     {"60 frames a second", 1.0f / 60},
                                     {"two fixed steps a frame", 0.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        // Set before the build, so the first frame already has the length under test.
        stage.harness.SetFrame(c.frameSeconds);
        BackKeyWatcher* watcher = nullptr;
        stage.Build(
            [&](Stage&, Scene& s) { watcher = &s.CreateObject("watcher").AddComponent<BackKeyWatcher>(); });
        stage.harness.Frames(2);

        // Two frames have run, so the press is seen in frame 3. At 0.01 s a frame the first fixed
        // step after it comes in frame 4, so the press has to wait for that step; at 0.05 s frame
        // 3 has two steps and only one may see it.
        stage.input.KeyDown(Key::Back);
        stage.harness.Frames(6);
        EXPECT_EQ(watcher->framesSeen, std::vector<std::uint64_t>{3});
        EXPECT_EQ(watcher->stepsSeen, 1) << "a per-step check answers once, and never misses the press";
    }
}

TEST(Pause, ActiveComponentsAreToldOnceOfEachPauseAndResume) {
    Stage stage;
    Listener* disabled = nullptr;
    stage.Build([&](Stage& st, Scene& s) {
        st.Listen(s.CreateObject("awake"));
        GameObject& hidden = s.CreateObject("hidden");
        // Deactivated before the listener is added, so this component has not been woken when the
        // pause comes.
        hidden.SetActive(false);
        st.Listen(hidden);
        disabled = &st.Listen(s.CreateObject("disabled"));
    });
    // Here the object is active and only the component is off, which is enough to be left out of
    // the notifications.
    disabled->SetEnabled(false);

    stage.input.Pause(true);
    stage.input.Pause(true);  // minimised and sent to the background: one pause
    EXPECT_EQ(stage.Frame(), Journal{"awake:paused"});
    EXPECT_TRUE(stage.input.paused());

    stage.input.Pause(false);
    EXPECT_EQ(stage.Frame(), Journal{"awake:resumed"});
    EXPECT_FALSE(stage.input.paused());

    // Focus, in the order it came, to the same active components.
    stage.input.Focus(false);
    // Losing and regaining focus within one frame are both passed on. They do not cancel out,
    // unlike the repeated pause above, which changed nothing.
    stage.input.Focus(true);
    EXPECT_EQ(stage.Frame(), (Journal{"awake:unfocused", "awake:focused"}));
}

TEST(Pause, PressesHeldWhenTheGameGoesToTheBackgroundEndQuietly) {
    Stage stage;
    Button* button = nullptr;
    stage.Build([&](Stage& st, Scene& s) {
        button = &st.ButtonWidget(s, "button", {-200, 0});
        st.Collider(s, "piece", {3, 0});
    });
    stage.Down(Px(-200, 0));
    stage.Down(World(3, 0), 7);  // a second touch does not count with multi-touch off
    stage.Frame();
    ASSERT_TRUE(button->pressed());
    // The press ends without a release being told. The entries of the next frame are not looked
    // at, only the state of the button and of the pointer.
    stage.input.Pause(true);
    stage.Frame();
    EXPECT_FALSE(button->pressed());
    EXPECT_FALSE(stage.input.GetMouseButton());
    stage.input.Pause(false);
    // This release arrives over the button that was pressed, so it would make a click if the pause
    // had only suspended the press instead of ending it.
    stage.Up(Px(-200, 0));                               // the system's late release after coming back
    EXPECT_EQ(stage.Frame(), Journal{"piece:resumed"});  // no click, no release
}
