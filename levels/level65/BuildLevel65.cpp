#include "levels/level65/BuildLevel65.h"

#include "engine/core/Scene.h"
#include "levels/level65/Level65BombController.h"
#include "levels/level65/Level65ButtonController.h"
#include "levels/level65/Level65Controller.h"
#include "levels/level65/Level65Win.h"

using level_kit::Sprite;

void BuildLevel65(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level65Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Room",
           {.file = "level65_floor.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    Level65BombController* bombController = nullptr;
    engine::GameObject* bomb = nullptr;
    {
        bomb = &Sprite(build, "Level65BombController",
                       {.file = "level65_bomb.svg", .at = {3.4f, -1.6f, 0}, .size = {2.6f, 2.6f}});
        bombController = &bomb->AddComponent<Level65BombController>();
        bombController->level65Controller = &controller;
        controller.bombController = bombController;
    }
    {
        engine::GameObject& number = build.scene.CreateObject("number", bomb);
        number.transform().localPosition = {0, -0.04f, 0};  // on the shell's light disc
        auto& text = number.AddComponent<engine::WorldText>();
        text.fontSize = 0.9f;
        text.bold = true;
        text.color = {0.12f, 0.16f, 0.30f, 1};
        text.size = {1.2f, 1.0f};
        bombController->number = &text;
    }

    // The fuse rises from the bomb's cap; its burning end is a big target, always in the same place.
    {
        engine::GameObject& fuse = Sprite(build, "Level65Win",
                                          {.file = "level65_fuse.svg",
                                           .at = {4.0f, 0.04f, 0},
                                           .size = {1.6f, 1.6f},
                                           .order = level_kit::kOnScenery,
                                           .touch = true});
        fuse.AddComponent<Level65Win>().level65Controller = &controller;
    }

    // The button lands anywhere on the left part of the room, clear of the bomb and of the lost-life
    // banner.
    engine::GameObject& leftCorner = level_kit::Marker(build, "leftCorner", {-6.7f, -3.1f, 0});
    engine::GameObject& rightCorner = level_kit::Marker(build, "rightCorner", {0.6f, -0.3f, 0});
    {
        engine::GameObject& button = Sprite(build, "button",
                                            {.file = "level65_button.svg",
                                             .at = {-3.0f, -1.4f, 0},
                                             .size = {1.0f, 1.0f},
                                             .order = level_kit::kOnScenery,
                                             .touch = true});
        auto& press = button.AddComponent<Level65ButtonController>();
        press.level65Controller = &controller;
        press.level65BombController = bombController;
        press.button = &button;
        press.leftCorner = &leftCorner;
        press.rightCorner = &rightCorner;
        controller.buttonController = &press;
    }
}
