/*
 * Builds the bomb scene under the level's group and wires its parts together by pointers. The
 * controller comes first because the bomb's callback and both tap handlers point back to it. It is
 * then given the bomb and the button's handler, which its activation step resets.
 */
#include "engine/core/Scene.h"
#include "levels/level65/Level65.h"

using level_kit::Sprite;

void BuildLevel65(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level65Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Room",
           {.file = "level65_floor.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    // The last argument captures the controller by reference, so the component must stay alive and
    // in place for as long as the bomb can still make that call.
    levels::Bomb& bombController =
        level_kit::Bomb(build, "Level65BombController",
                        {.shell = {.file = "level65_bomb.svg", .at = {3.4f, -1.6f, 0}, .size = {2.6f, 2.6f}},
                         .number = {.at = {0, -0.04f, 0},
                                    .fontSize = 0.9f,
                                    .size = {1.2f, 1.0f}},  // on the shell's light disc
                         .numberName = "number",
                         .from = 1},
                        nullptr, [&controller] { controller.lose(); });
    controller.bombController = &bombController;

    // The fuse rises from the bomb's cap; its burning end is a big target, always in the same place.
    {
        engine::GameObject& fuse = Sprite(build, "Level65Win",
                                          {.file = "level65_fuse.svg",
                                           .at = {4.0f, 0.04f, 0},
                                           .size = {1.6f, 1.6f},
                                           .order = level_kit::kOnScenery,
                                           .touch = true});
        // The controller is all this handler needs: it reaches the bomb through bombController,
        // set above.
        fuse.AddComponent<Level65Win>().level65Controller = &controller;
    }

    // The button lands anywhere on the left part of the room, clear of the bomb and of the lost-life
    // banner.
    engine::GameObject& leftCorner = level_kit::Marker(build, "leftCorner", {-6.7f, -3.1f, 0});
    // leftCorner holds the smaller x and y and rightCorner the larger, as the draw takes its lower
    // bounds from the left one: with the group at the origin, x falls between -6.7 and 0.6 and y
    // between -3.1 and -0.3.
    engine::GameObject& rightCorner = level_kit::Marker(build, "rightCorner", {0.6f, -0.3f, 0});
    {
        // Of this position only the depth lasts, since reset() draws a new x and y.
        engine::GameObject& button = Sprite(build, "button",
                                            {.file = "level65_button.svg",
                                             .at = {-3.0f, -1.4f, 0},
                                             .size = {1.0f, 1.0f},
                                             .order = level_kit::kOnScenery,
                                             .touch = true});
        auto& press = button.AddComponent<Level65ButtonController>();
        press.level65Controller = &controller;
        press.level65BombController = &bombController;
        press.button = &button;
        press.leftCorner = &leftCorner;
        press.rightCorner = &rightCorner;
        // The activation step uses this pointer unchecked, so it must be set before that step
        // runs.
        controller.buttonController = &press;
    }
}
