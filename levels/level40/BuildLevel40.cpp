/*
 * Builds the level's objects and wires their behaviours to one another. The level controller comes
 * first because the others point to it, and it gets pointers back to the star counter and the
 * binoculars. The counter has to exist before the star loop, which reads it from the controller.
 * Layout matters to play: the standing girl must cover both stars, and the seated one must leave
 * them free.
 */
#include <string>

#include "engine/core/Scene.h"
#include "levels/level40/Level40.h"

using level_kit::Sprite;

void BuildLevel40(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level40Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "NightSky",
           {.file = "level40_meadow.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    {
        engine::GameObject& moon = Sprite(
            build, "Level40WrongController",
            {.file = "level40_moon.svg", .at = {5.6f, -0.25f, 0}, .size = {1.7f, 1.7f}, .touch = true});
        moon.AddComponent<Level40WrongController>().level40Controller = &controller;
    }

    {
        engine::GameObject& counter = build.scene.CreateObject("Level40StarsController", &build.group);
        auto& stars = counter.AddComponent<Level40StarsController>();
        stars.level40Controller = &controller;
        controller.starsController = &stars;
    }

    // Two small stars low in the sky, right behind the girl: she hides them until she sits down.
    const engine::Vec3 starAt[] = {{-0.4f, -0.4f, 0}, {0.45f, -1.5f, 0}};
    // Two stars match the count of 2 at which incCount() wins; with a single star the level could
    // not be won, and with three it would be won with one left.
    for (int i = 0; i < 2; ++i) {
        // With `at` as the centre, the first star's touch area spans -0.925 to 0.125 in both x and
        // y, inside the girl's x -1 to 1 and y -3.6 to 0.2. A star moved past those edges could be
        // tapped before she sits down.
        engine::GameObject& star = Sprite(build, "starControllers" + std::to_string(i),
                                          {.file = "level40_star.svg",
                                           .at = starAt[i],
                                           .size = {0.75f, 0.75f},
                                           .touch = true,
                                           .touchSize = {1.05f, 1.05f}});
        auto& tap = star.AddComponent<Level40StarController>();
        tap.level40Controller = &controller;
        tap.starsController = controller.starsController;
        tap.star = &star;
        controller.starsController->starControllers.push_back(&tap);
    }

    // The girl standing, looking straight ahead. Her collider covers the stars behind her.
    engine::GameObject& person = Sprite(build, "person",
                                        {.file = "level40_girl_standing.svg",
                                         .at = {0, -1.7f, 0},
                                         .size = {2.0f, 3.8f},
                                         .order = level_kit::kOnScenery,
                                         .touch = true});

    // The girl sitting on the grass to the left, the binoculars at her eyes, looking up.
    engine::GameObject& person2 = Sprite(build, "person2",
                                         {.file = "level40_girl_sitting.svg",
                                          .at = {-4.3f, -2.35f, 0},
                                          .size = {2.6f, 2.4f},
                                          .order = level_kit::kOnScenery});
    // She has no touch area, and spanning x -5.6 to -3 she leaves the stars clear once shown.
    person2.SetActive(false);

    // The marker stays put while the binoculars are dragged, so reset() and a missed drop can read
    // the starting place from it.
    engine::GameObject& binocularsRef = level_kit::Marker(build, "binocularsRef", {3.3f, -3.0f, 0});

    engine::GameObject& binoculars = Sprite(build, "binoculars",
                                            {.file = "level40_binoculars.svg",
                                             .at = binocularsRef.transform().localPosition,
                                             .size = {1.4f, 0.95f},
                                             .order = level_kit::kCarried,
                                             .touch = true,
                                             .touchSize = {1.8f, 1.5f}});
    {
        auto& drag = binoculars.AddComponent<Level40Binocular>();
        drag.level40Controller = &controller;
        drag.person = &person;
        drag.person2 = &person2;
        drag.binoculars = &binoculars;
        drag.binocularsRef = &binocularsRef;
        controller.binocularController = &drag;
    }
}
