#include <string>

#include "levels/level29/Level29.h"

using level_kit::Sprite;

namespace {

struct Flier {
    const char* file;
    int id;
    float speed;  // world units per second
};

// Left to right. Slow enough for a finger: the fastest gets away some nine seconds after take-off,
// and the moth takes about four to leave the meadow and five more to leave the screen.
constexpr Flier kButterflies[] = {
    {"level29_butterfly_blue.svg", 0, 1.4f},
    {"level29_butterfly_pink.svg", 1, 1.1f},
    {"level29_moth.svg", Level12ButterflyController::kMothId, 0.9f},
    {"level29_butterfly_yellow.svg", 3, 1.7f},
};
constexpr float kFirstX = -5.1f;
constexpr float kSpacing = 3.4f;
constexpr float kPerchY = -1.6f;  // just above the flower heads of the meadow

}  // namespace

void BuildLevel29(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level13Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Meadow",
           {.file = "level29_meadow.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    auto& group = level_kit::Marker(build, "Level12ButterfliesController", {0, 0, 0})
                      .AddComponent<Level12ButterfliesController>();
    group.level13Controller = &controller;
    controller.butterfliesController = &group;

    for (int i = 0; i < 4; ++i) {
        const Flier& flier = kButterflies[i];
        const engine::Vec3 at{kFirstX + kSpacing * static_cast<float>(i), kPerchY, 0};
        engine::GameObject& butterflyRef = level_kit::Marker(build, "butterflyRef", at);

        // Above the question text as it climbs, so it can still be tapped there.
        engine::GameObject& butterfly = Sprite(build, "butterflies" + std::to_string(i),
                                               {.file = flier.file,
                                                .at = at,
                                                .size = {1.7f, 1.5f},
                                                .order = level_kit::kCarried,
                                                .touch = true,
                                                .touchSize = {2.0f, 1.9f}});
        auto& flight = butterfly.AddComponent<Level12ButterflyController>();
        flight.butterfliesController = &group;
        flight.butterfly = &butterfly;
        flight.butterflyRef = &butterflyRef;
        flight.id = flier.id;
        flight.speed = flier.speed;
        group.butterflies.push_back(&butterfly);
    }
}
