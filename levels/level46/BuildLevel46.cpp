/*
 * Builds the garden and the row of butterflies and wires them to the level. The swap controller is
 * created before the loop because each butterfly takes its pointer from the level controller. The
 * order in which butterflies are pushed is the order the swaps index, here left to right. Each has
 * its own marker, which gives both its starting place and the height from which its escape is
 * measured.
 */
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/level46/Level46.h"

using level_kit::Sprite;

namespace {

// All three rise at one speed, so their row stays level and the height gives nothing away: in
// 6 s they reach the question, and they fly off 16 units up after about 27 s.
constexpr float kRise = 0.6f;

}  // namespace

void BuildLevel46(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level46Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Garden",
           {.file = "level46_garden.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    {
        engine::GameObject& swaps = build.scene.CreateObject("Level46ButterfliesController", &build.group);
        auto& butterflies = swaps.AddComponent<Level46ButterfliesController>();
        butterflies.level46Controller = &controller;
        controller.butterfliesController = &butterflies;
    }

    // The id decides the outcome of a tap: only the middle entry equals kWinningId, which is 2.
    const struct {
        float x;
        int id;
    } row[] = {{-3.2f, 1}, {0.0f, 2}, {3.2f, 3}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& butterflyRef = level_kit::Marker(build, "butterflyRef", {row[i].x, -2.7f, 0});
        engine::GameObject& butterfly = Sprite(build, "butterflies" + std::to_string(i),
                                               {.file = "level46_butterfly.svg",
                                                .at = butterflyRef.transform().localPosition,
                                                .size = {1.3f, 1.1f},
                                                .order = level_kit::kOnScenery,
                                                .touch = true,
                                                .touchSize = {1.5f, 1.4f}});
        butterfly.AddComponent<engine::Rigidbody2D>();
        auto& flier = butterfly.AddComponent<Level46ButterflyController>();
        flier.butterfliesController = controller.butterfliesController;
        flier.butterfly = &butterfly;
        flier.butterflyRef = &butterflyRef;
        flier.id = row[i].id;
        // At 0.6 units per second the 16 units to the escape height take about 26.7 s; the 0.7 s
        // before take-off makes it 27.4 s.
        flier.speed = kRise;
        // The other two keep a null `hearts`, which the show, hide and fade steps allow for; as a
        // child, the sprite moves with its butterfly.
        if (row[i].id == Level46ButterflyController::kWinningId) {
            // Its hearts lie over the dots of its wings until the swaps begin.
            flier.hearts = &Sprite(build, "hearts",
                                   {.file = "level46_hearts.svg",
                                    .size = {1.3f, 1.1f},
                                    .order = level_kit::kCarried,
                                    .parent = &butterfly});
        }
        controller.butterfliesController->butterflies.push_back(&butterfly);
    }
}
