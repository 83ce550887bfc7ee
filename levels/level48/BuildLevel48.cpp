#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "levels/level48/Level48.h"

using level_kit::Sprite;

namespace {

constexpr engine::Vec3 kLeftFoot{-4.7f, -1.62f, 0};
constexpr engine::Vec3 kRightFoot{-0.5f, -1.62f, 0};
// The feet are drawn 1.25 times their art's size, toes and all, so a toe is a fair target.
constexpr float kFootScale = 1.25f;

// The toes of a left foot from the little one to the big one: the centre, from the foot's centre
// (the foot's art is 3 x 3.4 units at 100 pixels a unit), and the size, both before kFootScale. The right
// foot is the left one mirrored. Neighbouring centres are more than 0.4 apart, so each lies only in its own
// touch box.
struct ToeSpot {
    engine::Vec2 offset;
    engine::Vec2 size;
};
constexpr std::array<ToeSpot, 5> kLeftToes{{
    {{-1.16f, 0.46f}, {0.36f, 0.44f}},
    {{-0.74f, 0.86f}, {0.42f, 0.52f}},
    {{-0.30f, 1.02f}, {0.46f, 0.56f}},
    {{0.20f, 1.06f}, {0.50f, 0.62f}},
    {{0.78f, 0.94f}, {0.62f, 0.76f}},
}};
constexpr engine::Vec2 kToeTouch{0.8f, 0.8f};

}  // namespace

void BuildLevel48(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level48Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Beach",
           {.file = "level48_sand.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    Sprite(build, "LeftFoot",
           {.file = "level48_foot.svg", .at = kLeftFoot, .size = {3.0f * kFootScale, 3.4f * kFootScale}});
    {
        engine::GameObject& foot = Sprite(
            build, "RightFoot",
            {.file = "level48_foot.svg", .at = kRightFoot, .size = {3.0f * kFootScale, 3.4f * kFootScale}});
        foot.GetComponent<engine::SpriteRenderer>()->flipX = true;
    }

    Level48ToesController* toesController = nullptr;
    {
        engine::GameObject& group = level_kit::Marker(build, "Level48ToesController", {0, 0, 0});
        toesController = &group.AddComponent<Level48ToesController>();
        toesController->level48Controller = &controller;
        controller.toesController = toesController;
    }

    // toes0 to toes4 on the left foot, little toe first; toes5 to toes9 on the right foot, big toe
    // first: left to right on the screen.
    for (int id = 0; id < 10; ++id) {
        const bool left = id < 5;
        const ToeSpot& spot =
            left ? kLeftToes[static_cast<std::size_t>(id)] : kLeftToes[static_cast<std::size_t>(9 - id)];
        const engine::Vec2 offset = spot.offset * kFootScale;
        const engine::Vec3 at = left ? kLeftFoot + engine::Vec3{offset.x, offset.y, 0}
                                     : kRightFoot + engine::Vec3{-offset.x, offset.y, 0};
        engine::GameObject& toe = Sprite(build, "toes" + std::to_string(id),
                                         {.file = "level48_toe.svg",
                                          .at = at,
                                          .size = spot.size * kFootScale,
                                          .order = level_kit::kOnScenery,
                                          .touch = true,
                                          .touchSize = kToeTouch});
        auto& toeController = toe.AddComponent<Level48ToeController>();
        toeController.level48Controller = &controller;
        toeController.toesController = toesController;
        toeController.toe = &toe;
        toeController.id = id;
        toesController->toes.push_back(&toeController);
    }

    // The shell lies over the right foot's little toe: only its tip shows. It takes no presses, so a
    // finger on the tip reaches the toe.
    Sprite(build, "Seashell",
           {.file = "level48_shell.svg",
            .at = kRightFoot + engine::Vec3{1.46f * kFootScale, 0.32f * kFootScale, 0},
            .size = {0.84f * kFootScale, 0.72f * kFootScale},
            .order = level_kit::kCarried});

    levels::Bomb& bombController = level_kit::Bomb(
        build, "Level48BombController",
        {.shell = {.file = "level48_bomb.svg", .at = {4.7f, -1.45f, 0}, .size = {2.76f, 2.99f}},
         .number = {.at = {-0.09f, -0.30f, 0},
                    .fontSize = 0.75f,
                    .size = {1.3f, 1.0f}},  // on the shell's light disc
         .numberName = "numberText",
         .from = 15},
        [&controller] { return controller.canPlay(); }, [&controller] { controller.lose(); });
    controller.bombController = &bombController;
}
