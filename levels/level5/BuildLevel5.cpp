/*
 * Builds the scene: one controller on the group, a backdrop, and four tappable compasses, each
 * wired to that controller and given its loop index as id.
 */
#include "levels/level5/Level5.h"

using level_kit::Sprite;

namespace {

// Left to right, each compass's id is where its red tip points: 0 up, 1 right, 2 down, 3 left.
constexpr const char* kCompasses[] = {"level5_compass_up.svg", "level5_compass_right.svg",
                                      "level5_compass_down.svg", "level5_compass_left.svg"};
// Evenly spaced 2.9 apart; at a width of 2.4 that leaves 0.5 between neighbours.
constexpr float kCompassX[] = {-5.7f, -2.8f, 0.1f, 3.0f};

}  // namespace

void BuildLevel5(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level30Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Sunset",
           {.file = "level5_sunset.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    // The index picks the picture, the place and the id together, so reordering kCompasses changes
    // which picture wins.
    for (int id = 0; id < 4; ++id) {
        engine::GameObject& compass = Sprite(
            build, "Level30CompassController",
            {.file = kCompasses[id], .at = {kCompassX[id], -2.2f, 0}, .size = {2.4f, 2.4f}, .touch = true});
        auto& needle = compass.AddComponent<Level30CompassController>();
        needle.level30Controller = &controller;
        needle.id = id;
    }
}
