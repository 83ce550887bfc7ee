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

    const struct {
        float x;
        int id;
        const char* file;
    } row[] = {
        {-3.2f, 1, "level46_butterfly.svg"},
        {0.0f, 2, "level46_butterfly_hearts.svg"},
        {3.2f, 3, "level46_butterfly.svg"},
    };
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& butterflyRef = level_kit::Marker(build, "butterflyRef", {row[i].x, -2.7f, 0});
        engine::GameObject& butterfly = Sprite(build, "butterflies" + std::to_string(i),
                                               {.file = row[i].file,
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
        flier.speed = kRise;
        controller.butterfliesController->butterflies.push_back(&butterfly);
    }
}
