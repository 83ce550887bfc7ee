/*
 * Assembles the level from two tables, one of lamps and one of pots, and links the behaviours by
 * pointer. The level controller and the checker are created first, since every pot needs both.
 * Lamps and pots are then appended to the checker's lists, which it walks on reset and indexes
 * when a lamp is lit.
 */
#include <array>
#include <string>

#include "levels/level38/Level38.h"

using level_kit::Sprite;

namespace {

constexpr engine::Vec3 kLightAt{0, -1.4f, 0};
// The distance between lamp centres: with the light at y -1.4 the lamps land at -0.1, -1.4 and
// -2.7.
constexpr float kLampStep = 1.3f;

// The lamps, top to bottom: colors[i] is lit by paint i.
constexpr std::array kLamps{"level38_lamp_red.svg", "level38_lamp_yellow.svg", "level38_lamp_green.svg"};

struct Pot {
    const char* file;
    // The digit the pot adds to the order code; 0 to 2 also pick a lamp in kLamps, while 3 and 4
    // have none.
    int index;
    engine::Vec3 at;
};
// Around the light and out of colour order, so that the order is the player's to find.
constexpr std::array kPots{
    Pot{"level38_pot_green.svg", 2, {-5.8f, -2.6f, 0}},  Pot{"level38_pot_blue.svg", 3, {-5.8f, -0.35f, 0}},
    Pot{"level38_pot_yellow.svg", 1, {-3.2f, -2.6f, 0}}, Pot{"level38_pot_red.svg", 0, {3.4f, -2.6f, 0}},
    Pot{"level38_pot_purple.svg", 4, {5.9f, -1.3f, 0}},
};

}  // namespace

void BuildLevel38(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level38Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Street",
           {.file = "level38_street.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    engine::GameObject& picture =
        Sprite(build, "picture", {.file = "level38_traffic_light.svg", .at = kLightAt, .size = {1.9f, 4.5f}});

    engine::GameObject& checker = level_kit::Marker(build, "Level38PaintsController", {});
    auto& paints = checker.AddComponent<Level38PaintsController>();
    {
        paints.level38Controller = &controller;
        controller.paintsController = &paints;
    }

    for (std::size_t i = 0; i < kLamps.size(); ++i) {
        engine::GameObject& lamp =
            Sprite(build, "colors" + std::to_string(i),
                   {.file = kLamps[i],
                    .at = kLightAt + engine::Vec3{0, kLampStep * (1.0f - static_cast<float>(i)), 0},
                    .size = {1.15f, 1.15f},
                    .order = level_kit::kOnScenery});
        // The order of these pushes matters: paint i lights colors[i], so slot i must hold lamp i.
        paints.colors.push_back(&lamp);
    }

    for (const Pot& pot : kPots) {
        // The marker is an object of its own, so it stays put while the pot is dragged and reset
        // can copy its position back.
        engine::GameObject& paintRef = level_kit::Marker(build, "paintRef", pot.at);
        engine::GameObject& paint = Sprite(build, "paint",
                                           {.file = pot.file,
                                            .at = pot.at,
                                            .size = {1.5f, 1.5f},
                                            .order = level_kit::kCarried,
                                            .touch = true,
                                            .touchSize = {1.8f, 1.8f}});
        auto& drag = paint.AddComponent<Level38PaintController>();
        drag.level38Controller = &controller;
        drag.paintsController = &paints;
        drag.picture = &picture;
        drag.paint = &paint;
        drag.paintRef = &paintRef;
        // Taken from the table, not from the loop position: the first pot built is green, with
        // index 2.
        drag.index = pot.index;
        paints.paints.push_back(&drag);
    }
}
