/*
 * Builds the pond scene and wires its three behaviours together. The level controller goes on the
 * group first, so that the duck and the draggable crosshair can point back to it. Both of them
 * also share the crosshair drawn on the duck, whose tint tells whether the shot is aimed.
 */
#include "levels/level33/Level33.h"
#include "levels/protocol/Tint.h"

using level_kit::Sprite;

void BuildLevel33(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level33Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Pond",
           {.file = "level33_pond.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    // The start is kept as an object of its own because the crosshair moves away from it, and each
    // reset reads the position back from here.
    engine::GameObject& targetRef = level_kit::Marker(build, "targetRef", {-5.0f, -2.2f, 0});

    // The crosshair on the duck: there from the start, hidden by its tint until the duck is aimed at.
    engine::GameObject& targetRefFinal = Sprite(build, "targetRefFinal",
                                                {.file = "level33_target.svg",
                                                 .at = {2.6f, -1.55f, 0},
                                                 .size = {1.5f, 1.5f},
                                                 .order = level_kit::kCarried});
    levels::HideByTint(targetRefFinal);

    // The duck is the drop target: the crosshair's centre must be let go inside its box.
    engine::GameObject& duck =
        Sprite(build, "duck",
               {.file = "level33_duck.svg", .at = {2.6f, -1.8f, 0}, .size = {3.4f, 2.9f}, .touch = true});
    {
        auto& shoot = duck.AddComponent<Level33DuckController>();
        shoot.level33Controller = &controller;
        // This must be the same object that the crosshair's behaviour gets below: a good drop
        // shows it, and the duck's tap checks it.
        shoot.targetFinal = &targetRefFinal;
    }

    // It starts at x -5.0, outside the duck's box, which spans x 0.9 to 4.3, so a press released
    // without dragging loses. The touch area reaches 0.15 units past the picture on each side.
    engine::GameObject& target = Sprite(build, "target",
                                        {.file = "level33_target.svg",
                                         .at = targetRef.transform().localPosition,
                                         .size = {1.5f, 1.5f},
                                         .order = level_kit::kCarried,
                                         .touch = true,
                                         .touchSize = {1.8f, 1.8f}});
    {
        auto& aim = target.AddComponent<Level33TargetController>();
        aim.level33Controller = &controller;
        aim.target = &target;
        aim.targetRef = &targetRef;
        aim.targetRefFinal = &targetRefFinal;
        aim.duck = &duck;
        // Needed before the level is activated, since the activation step calls reset through this
        // pointer.
        controller.targetController = &aim;
    }
}
