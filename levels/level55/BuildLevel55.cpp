#include "engine/core/Scene.h"
#include "levels/level55/Level55.h"

using level_kit::Sprite;

void BuildLevel55(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level55Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Meadow",
           {.file = "level55_meadow.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    Sprite(build, "Kennel", {.file = "level55_kennel.svg", .at = {3.9f, -1.8f, 0}, .size = {2.6f, 2.6f}});

    // The dog stands on the path; it is home when its nose is at the kennel's door.
    engine::GameObject& dogRef = level_kit::Marker(build, "dogRef", {-5.6f, -2.12f, 0});
    engine::GameObject& dogRefFinal = level_kit::Marker(build, "dogRefFinal", {2.7f, -2.12f, 0});

    {
        engine::GameObject& dog = Sprite(build, "dog",
                                         {.file = "level55_dog.svg",
                                          .at = dogRef.transform().localPosition,
                                          .size = {2.4f, 2.0f},
                                          .order = level_kit::kCarried,
                                          .touch = true});
        auto& drag = dog.AddComponent<Level55DogController>();
        drag.level55Controller = &controller;
        drag.dog = &dog;
        drag.dogRef = &dogRef;
        drag.dogRefFinal = &dogRefFinal;
        controller.dogController = &drag;
    }

    levels::Bomb& bombController = level_kit::Bomb(
        build, "Level55BombController",
        {.shell = {.file = "level48_bomb.svg", .at = {6.25f, -0.75f, 0}, .size = {2.2f, 2.38f}},
         .number = {.at = {-0.07f, -0.24f, 0},
                    .fontSize = 0.72f,
                    .size = {1.1f, 0.85f}},  // on the shell's light disc
         .numberName = "numberText",
         .from = 15},
        [&controller] { return controller.canPlay(); }, [&controller] { controller.lose(); });
    controller.bombController = &bombController;
}
