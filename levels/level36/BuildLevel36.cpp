#include <array>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/level36/Level36.h"

using level_kit::Sprite;

namespace {

// The shaver lies across Grandpa's beard, over his mouth and the word; its track's local x 6.45 is
// where the glide ends, just off his face.
constexpr engine::Vec3 kTrackAt{-6.7f, -2.05f, 0};
constexpr float kRazorStartX = 2.5f;
constexpr float kMouthX = kTrackAt.x + kRazorStartX;
// The word lies low under the shaver, below the mouth the shave uncovers.
constexpr engine::Vec3 kWordAt{kMouthX, -2.45f, 0};

struct Battery {
    const char* file;
    const char* slotFile;
    engine::Vec3 at;           // the loose battery's start
    engine::Vec3 slotOnRazor;  // its slot, in the shaver's local units
};
constexpr std::array kBatteries{
    Battery{"level36_battery_orange.svg", "level36_slot_orange.svg", {3.9f, -1.9f, 0}, {-0.73f, -0.1f, 0}},
    Battery{"level36_battery_blue.svg", "level36_slot_blue.svg", {5.7f, -1.9f, 0}, {0.37f, -0.1f, 0}},
};

}  // namespace

void BuildLevel36(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level36Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Bathroom",
           {.file = "level36_bathroom.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    // Grandpa close up, his beard over his mouth.
    Sprite(build, "Grandpa",
           {.file = "level36_grandpa.svg",
            .at = {kMouthX, -1.35f, 0},
            .size = {6.0f, 4.8f},
            .order = level_kit::kBackdrop});

    engine::GameObject& finalText = Sprite(
        build, "finalText", {.file = "level36_bubble.svg", .at = {2.6f, 0.05f, 0}, .size = {3.3f, 1.9f}});

    // The band the running shaver cuts through the beard, his mouth in it: under the shaver until it
    // drives off.
    engine::GameObject& scratch = Sprite(
        build, "scratch", {.file = "level36_trail.svg", .at = {kMouthX, -2.3f, 0}, .size = {3.2f, 1.25f}});

    // The word lies under the shaver, drawn over the shaved band; its collider stays inside the
    // shaver's, which sorts above it, so it cannot be taken before the shave.
    engine::GameObject& textRef = level_kit::Marker(build, "textRef", kWordAt);
    engine::GameObject& text = build.scene.CreateObject("text", &build.group);
    {
        text.transform().localPosition = textRef.transform().localPosition;
        auto& word = text.AddComponent<engine::WorldText>();
        level_kit::Say(build, word, "level36.word");
        word.fontSize = 0.75f;
        word.bold = true;
        word.color = {0.12f, 0.16f, 0.30f, 1};
        word.size = {3.0f, 1.0f};
        word.sortingOrder = level_kit::kScenery;
        text.AddComponent<engine::BoxCollider2D>().size = {3.0f, 1.0f};
        auto& drag = text.AddComponent<Level36TextController>();
        drag.level36Controller = &controller;
        drag.finalText = &finalText;
        drag.text = &text;
        drag.textRef = &textRef;
        controller.textController = &drag;
    }

    engine::GameObject& track = level_kit::Marker(build, "RazorTrack", kTrackAt);
    engine::GameObject& razorRef = level_kit::Marker(build, "razorRef", {kMouthX, kTrackAt.y, 0});
    engine::GameObject& razor = Sprite(build, "razor",
                                       {.file = "level36_shaver.svg",
                                        .at = {},
                                        .size = {3.6f, 2.0f},
                                        .order = level_kit::kOnScenery,
                                        .touch = true});
    {
        razor.SetParent(&track);
        razor.transform().localPosition = {kRazorStartX, 0, 0};
        auto& mover = razor.AddComponent<Level36RazorController>();
        mover.razor = &razor;
        mover.razorRef = &razorRef;
        mover.scratch = &scratch;
        controller.razorController = &mover;
    }

    engine::GameObject& counter = level_kit::Marker(build, "Level36BatteriesController", {});
    auto& batteries = counter.AddComponent<Level36BatteriesController>();
    {
        batteries.razorController = controller.razorController;
        controller.batteriesController = &batteries;
    }

    for (const Battery& spec : kBatteries) {
        // Its slot rides on the shaver, hidden by tint until the battery is in.
        engine::GameObject& finalBattery =
            Sprite(build, "finalBattery",
                   {.file = spec.slotFile, .size = {0.95f, 1.45f}, .order = level_kit::kCarried});
        finalBattery.SetParent(&razor);
        finalBattery.transform().localPosition = spec.slotOnRazor;

        engine::GameObject& batteryRef = level_kit::Marker(build, "batteryRef", spec.at);
        engine::GameObject& battery = Sprite(build, "battery",
                                             {.file = spec.file,
                                              .at = spec.at,
                                              .size = {0.8f, 1.5f},
                                              .order = level_kit::kCarried,
                                              .touch = true,
                                              .touchSize = {1.6f, 1.9f}});
        auto& drag = battery.AddComponent<Level36BatteryController>();
        drag.batteriesController = &batteries;
        drag.level36Controller = &controller;
        drag.finalBattery = &finalBattery;
        drag.battery = &battery;
        drag.batteryRef = &batteryRef;
        batteries.batteryControllers.push_back(&drag);
    }
}
