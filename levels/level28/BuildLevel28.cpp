#include <string>

#include "engine/physics/Collider2D.h"
#include "levels/level28/Level28.h"

using level_kit::Sprite;

namespace {

// The balloons left to right: their colour, and id 1 for the blue ones, the colour of the word's
// letters. Every other colour loses, red above all (the word says it).
struct BalloonSpec {
    const char* file;
    float x, y;
    int id;
};
constexpr BalloonSpec kBalloons[] = {
    {"level28_balloon_red.svg", -6.0f, -1.9f, 0},   {"level28_balloon_blue.svg", -4.0f, -2.3f, 1},
    {"level28_balloon_green.svg", -2.0f, -1.9f, 0}, {"level28_balloon_red.svg", 0.0f, -2.3f, 0},
    {"level28_balloon_blue.svg", 2.0f, -1.9f, 1},   {"level28_balloon_yellow.svg", 4.0f, -2.3f, 0},
    {"level28_balloon_blue.svg", 6.0f, -1.9f, 1},
};

}  // namespace

void BuildLevel28(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level28Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Sky",
           {.file = "level28_sky.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    // The word names a colour in the player's language: RED, or ROJO.
    engine::GameObject& word =
        Sprite(build, "SkyWord", {.file = "level28_word.svg", .at = {0, 0.15f, 0}, .size = {3.6f, 1.2f}});
    level_kit::SayPicture(
        build, word, {{Language::English, "level28_word.svg"}, {Language::Spanish, "level28_word.es.svg"}});

    engine::GameObject& group = level_kit::Marker(build, "Level28BaloonsController", {0, 0, 0});
    auto& baloons = group.AddComponent<Level28BaloonsController>();
    baloons.level28Controller = &controller;
    controller.baloonsController = &baloons;

    // Each balloon takes the tap on the balloon itself, not on its string.
    for (std::size_t i = 0; i < std::size(kBalloons); ++i) {
        const BalloonSpec& spec = kBalloons[i];
        engine::GameObject& baloon = Sprite(build, "baloons" + std::to_string(i),
                                            {.file = spec.file,
                                             .at = {spec.x, spec.y, 0},
                                             .size = {1.5f, 2.6f},
                                             .order = level_kit::kOnScenery,
                                             .touch = true,
                                             .touchSize = {1.6f, 1.7f}});
        baloon.GetComponent<engine::BoxCollider2D>()->offset = {0, 0.45f};
        auto& pop = baloon.AddComponent<Level28BaloonController>();
        pop.level28Controller = &controller;
        pop.baloonsController = &baloons;
        pop.baloon = &baloon;
        pop.id = spec.id;
        baloons.baloons.push_back(&baloon);
    }
}
