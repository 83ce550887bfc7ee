/*
 * Assembles the countdown level under the given group and wires its behaviours together. The
 * controller comes first, because the countdown's callbacks and the plug both refer to it. The
 * number follows, because the plug takes its pointer to the countdown from the controller. In play
 * the countdown asks the controller whether to count and reports zero to it, while a tap on the
 * plug stops the count and wins.
 */
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/level37/Level37.h"

using level_kit::Sprite;

void BuildLevel37(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level37Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Workshop",
           {.file = "level37_wall.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    // The decoy: a picture of a button, taped up. No collider: a tap on it goes nowhere.
    Sprite(build, "ButtonPoster",
           {.file = "level37_poster.svg", .at = {-4.3f, -1.3f, 0}, .size = {3.6f, 4.0f}});
    Sprite(build, "Timer", {.file = "level37_timer.svg", .at = {1.2f, -1.0f, 0}, .size = {3.4f, 2.6f}});
    // Taking `at` as the centre, the cord spans x 2.1 to 5.9, so it overlaps the timer (right edge
    // 2.9) and the plug (left edge 5.4).
    Sprite(build, "Cord", {.file = "level37_cord.svg", .at = {4.0f, -2.55f, 0}, .size = {3.8f, 1.6f}});

    {
        engine::WorldText& number = level_kit::Text(build, "text",
                                                    {.at = {1.2f, -0.85f, 0},
                                                     .fontSize = 1.3f,
                                                     .size = {2.0f, 1.5f},
                                                     .color = {1.0f, 0.36f, 0.30f, 1},
                                                     .order = level_kit::kLabel});
        auto& countdown = number.gameObject().AddComponent<Level37NumberController>();
        // The lambdas refer to the controller component itself, not to a local object, so they
        // stay valid after this function returns for as long as the component exists.
        countdown.countdown = {.from = 8,
                               .text = &number,
                               .counts = [&controller] { return controller.canPlay(); },
                               .atZero = [&controller] { controller.lose(); }};
        // Must be set before the plug is wired below, which copies it; the controller's own enable
        // and disable steps use it too.
        controller.numberController = &countdown;
    }

    // The plug in its socket, low on the wall at the right: a finger hits it anywhere near.
    engine::GameObject& plug = Sprite(build, "Level37ButtonController",
                                      {.file = "level37_plug.svg",
                                       .at = {6.2f, -2.3f, 0},
                                       .size = {1.6f, 1.8f},
                                       .order = level_kit::kOnScenery,
                                       .touch = true,
                                       .touchSize = {1.9f, 2.1f}});
    {
        auto& button = plug.AddComponent<Level37ButtonController>();
        button.level37Controller = &controller;
        button.numberController = controller.numberController;
    }
}
