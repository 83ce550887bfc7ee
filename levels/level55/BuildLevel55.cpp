/*
 * Builds the level's scene and wires it together. The level controller is created first, since the
 * dog, the kennel and the bomb's callbacks all refer to it; the three are then stored back in the
 * controller, whose activation step resets them. Markers hold the start places of the dog and the
 * kennel, so the sprites and the later resets take them from one source.
 */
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
    // The dog lies at the start of the path and will not walk.
    engine::GameObject& dogRef = level_kit::Marker(build, "dogRef", {-5.6f, -2.12f, 0});
    {
        engine::GameObject& dog = Sprite(build, "dog",
                                         {.file = "level55_dog.svg",
                                          .at = dogRef.transform().localPosition,
                                          .size = {2.4f, 2.0f},
                                          .order = level_kit::kOnScenery,
                                          .touch = true});
        auto& lazy = dog.AddComponent<Level55DogController>();
        lazy.level55Controller = &controller;
        lazy.dog = &dog;
        lazy.dogRef = &dogRef;
        // The activation step calls reset through this pointer with no null check, so it must be
        // set before the level is activated.
        controller.dogController = &lazy;
    }

    // The kennel stands at the far end; it is home when its door is over the dog.
    engine::GameObject& kennelRef = level_kit::Marker(build, "kennelRef", {3.9f, -1.8f, 0});
    // The finish lies 8.5 units left of the start (3.9 to -4.6) and 1 unit right of the dog's
    // centre at -5.6. Only its x is compared.
    engine::GameObject& kennelRefFinal = level_kit::Marker(build, "kennelRefFinal", {-4.6f, -1.8f, 0});
    {
        engine::GameObject& kennel = Sprite(build, "Kennel",
                                            {.file = "level55_kennel.svg",
                                             .at = kennelRef.transform().localPosition,
                                             .size = {2.6f, 2.6f},
                                             .order = level_kit::kCarried,
                                             .touch = true});
        auto& slide = kennel.AddComponent<Level55KennelController>();
        slide.level55Controller = &controller;
        slide.kennel = &kennel;
        slide.kennelRef = &kennelRef;
        slide.kennelRefFinal = &kennelRefFinal;
        controller.kennelController = &slide;
    }

    // The two callbacks link the bomb to this level: one tells whether play is on, the other loses
    // it. They refer to the controller component itself, not to a local copy, so they stay valid
    // after this function returns, for as long as that component lives.
    levels::Bomb& bombController = level_kit::Bomb(
        build, "Level55BombController",
        {.shell = {.file = "level48_bomb.svg", .at = {6.25f, -0.75f, 0}, .size = {2.2f, 2.38f}},
         .number = {.at = {-0.07f, -0.24f, 0},
                    .fontSize = 0.6f,
                    .size = {1.1f, 0.85f}},  // on the shell's light disc
         .numberName = "numberText",
         .from = 15},
        [&controller] { return controller.canPlay(); }, [&controller] { controller.lose(); });
    controller.bombController = &bombController;
}
