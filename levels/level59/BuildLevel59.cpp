#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "levels/level59/Level59.h"

using level_kit::Sprite;

namespace {

// Halves only: every sum of them is exact in single precision, in any order. 5.5 is reached many
// ways (2.5 + 3, 0.5 + 2 + 3, 1 + 1.5 + 3, ...), and a bubble tapped twice counts twice.
constexpr std::array<float, 6> kValues{0.5f, 1, 1.5f, 2, 2.5f, 3};
constexpr std::array<const char*, 6> kLabels{"0.5", "1", "1.5", "2", "2.5", "3"};
constexpr engine::Vec2 kBubbleSize{1.45f, 1.45f};

}  // namespace

void BuildLevel59(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level59Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Bath",
           {.file = "level59_bath.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    Level59BubblesController* bubblesController = nullptr;
    {
        engine::GameObject& group = level_kit::Marker(build, "Level59BubblesController", {0, 0, 0});
        bubblesController = &group.AddComponent<Level59BubblesController>();
        controller.bubblesController = bubblesController;
    }

    // bubbles0 to bubbles5, left to right, up and down in a wave. Each bubble's object takes the taps;
    // its two looks and its value are its children.
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        engine::GameObject& bubble =
            Sprite(build, "bubbles" + std::to_string(i),
                   {.at = {-6.3f + 1.55f * static_cast<float>(i), i % 2 ? -2.45f : -1.0f, 0},
                    .size = kBubbleSize,
                    .touch = true});
        auto& click = bubble.AddComponent<Level59ClickOnBubble>();
        click.level59Controller = &controller;
        click.bubblesController = bubblesController;
        click.value = kValues[i];
        bubblesController->bubbles.push_back(&click);
        {
            engine::GameObject& on =
                Sprite(build, "bubbleOn", {.file = "level59_bubble.svg", .size = kBubbleSize});
            on.SetParent(&bubble);
            click.bubbleOn = &on;
        }
        {
            engine::GameObject& off =
                Sprite(build, "bubbleOff", {.file = "level59_popped.svg", .size = kBubbleSize});
            off.SetParent(&bubble);
            off.SetActive(false);
            click.bubbleOff = &off;
        }
        {
            // The value stays written where the bubble was, so the player can add up what was popped.
            engine::GameObject& label = build.scene.CreateObject("Value", &bubble);
            auto& text = label.AddComponent<engine::WorldText>();
            text.text = kLabels[i];
            text.fontSize = 0.52f;
            text.bold = true;
            text.color = {0.12f, 0.16f, 0.30f, 1};
            text.size = {1.2f, 0.7f};
            text.sortingOrder = level_kit::kOnScenery;
        }
    }

    {
        engine::GameObject& ok =
            Sprite(build, "Level59ClickOnOk",
                   {.file = "level59_ok.svg", .at = {3.6f, -2.75f, 0}, .size = {1.8f, 1.08f}, .touch = true});
        auto& click = ok.AddComponent<Level59ClickOnOk>();
        click.level59Controller = &controller;
        click.bubblesController = bubblesController;
    }

    levels::Bomb& bombController = level_kit::Bomb(
        build, "Level59BombController",
        {.shell = {.file = "level48_bomb.svg", .at = {5.7f, -1.2f, 0}, .size = {2.5f, 2.7f}},
         .number = {.at = {-0.08f, -0.27f, 0},
                    .fontSize = 0.68f,
                    .size = {1.2f, 0.95f}},  // on the shell's light disc
         .numberName = "numberText",
         .from = 15},
        [&controller] { return controller.canPlay(); }, [&controller] { controller.lose(); });
    controller.bombController = &bombController;
}
