/*
 * Builds level 20's objects under the level group and links them to its controller. The balloon
 * and the string get separate touch areas, since a tap on one loses and a swipe on the other cuts.
 * Both lead back to the same controller, which holds the play flag.
 */
#include "engine/physics/Collider2D.h"
#include "levels/level20/Level20.h"

using level_kit::Sprite;

void BuildLevel20(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level20Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Meadow",
           {.file = "level20_meadow.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    Sprite(build, "Post", {.file = "level20_post.svg", .at = {1.5f, -3.1f, 0}, .size = {0.9f, 1.2f}});

    // The balloon is built here, and its reset and rise are measured from here too, so moving this
    // marker shifts all three.
    engine::GameObject& baloonRef = level_kit::Marker(build, "baloonRef", {1.5f, -1.2f, 0});

    // The balloon with its string down to the post; only the balloon itself takes the tap.
    engine::GameObject& baloon = Sprite(build, "baloon",
                                        {.file = "level20_balloon.svg",
                                         .at = baloonRef.transform().localPosition,
                                         .size = {1.8f, 4.2f},
                                         .order = level_kit::kOnScenery,
                                         .touch = true,
                                         .touchSize = {1.8f, 1.9f}});
    // With the marker at y -1.2 the touch box is centred at -0.05 and spans -1.0 to 0.9, just
    // clear of the string's strip, whose top is at -1.1.
    baloon.GetComponent<engine::BoxCollider2D>()->offset = {0, 1.15f};
    baloon.AddComponent<Level20BaloonController>().level20Controller = &controller;

    // The string's touch strip, wider than the string so a swipe across it starts on it.
    {
        engine::GameObject& lace = level_kit::Marker(build, "Level20BaloonLaceController", {1.5f, -2.1f, 0});
        lace.AddComponent<engine::BoxCollider2D>().size = {1.8f, 2.0f};
        auto& cut = lace.AddComponent<Level20BaloonLaceController>();
        cut.level20Controller = &controller;
        cut.baloon = &baloon;
        cut.baloonRef = &baloonRef;
        // The controller's activation step resets the string through this pointer, so it must be
        // set before that step runs.
        controller.baloonlaceController = &cut;
    }
}
