/*
 * Builds the level's objects and links them by raw pointers. The controller is added first because
 * the alpaca, the bucket and the match each store its address, and the match's drag behaviour is
 * handed back to it at the end. Presses land on those three touchable sprites, whose behaviours
 * ask the controller whether play is on before they act. The lit lantern is shared state: the
 * match's behaviour shows and hides it, and the alpaca's reads it to choose between win and loss.
 */
#include "levels/level10/Level10.h"

using level_kit::Sprite;

void BuildLevel10(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level10Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "NightSky",
           {.file = "level10_night.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    Sprite(build, "Matchbox",
           {.file = "level10_matchbox.svg", .at = {-5.3f, -3.05f, 0}, .size = {1.8f, 1.1f}});

    // The match is placed from this marker below and reset() reads it again, so moving the marker
    // moves both.
    engine::GameObject& flameRef = level_kit::Marker(build, "flameRef", {-5.3f, -1.55f, 0});

    // The lantern alight, over the dark one the alpaca holds in its mouth.
    engine::GameObject& bigFlame = Sprite(build, "bigFlame",
                                          {.file = "level10_lit_lantern.svg",
                                           .at = {-0.4f, -1.26f, 0},
                                           .size = {2.2f, 2.2f},
                                           .order = level_kit::kOnScenery});
    // Must start hidden, since a tap on the alpaca takes an active bigFlame to mean the lantern is
    // lit.
    bigFlame.SetActive(false);

    engine::GameObject& alpaga =
        Sprite(build, "alpaga",
               {.file = "level10_alpaca.svg", .at = {1.0f, -1.35f, 0}, .size = {3.8f, 4.4f}, .touch = true});
    {
        auto& win = alpaga.AddComponent<Level10FlameWinController>();
        win.level10Controller = &controller;
        win.bigFlame = &bigFlame;
    }

    {
        engine::GameObject& bucket = Sprite(
            build, "Level10FlameLoseController",
            {.file = "level10_bucket.svg", .at = {5.3f, -2.5f, 0}, .size = {2.2f, 2.2f}, .touch = true});
        bucket.AddComponent<Level10FlameLoseController>().level10Controller = &controller;
    }

    // The burning match stands in its box; a finger grips it anywhere near.
    engine::GameObject& flame = Sprite(build, "flame",
                                       {.file = "level10_match.svg",
                                        .at = flameRef.transform().localPosition,
                                        .size = {0.8f, 2.2f},
                                        .order = level_kit::kCarried,
                                        .touch = true,
                                        .touchSize = {1.8f, 2.6f}});
    {
        auto& drag = flame.AddComponent<Level10FlameDragController>();
        drag.level10Controller = &controller;
        drag.flame = &flame;
        drag.bigFlame = &bigFlame;
        drag.alpaga = &alpaga;
        drag.flameRef = &flameRef;
        // The activation step calls reset() through this pointer without a null check, so it has
        // to be set before that step runs.
        controller.flameDragController = &drag;
    }
}
