#include "levels/level72/Level72.h"

using level_kit::Sprite;

namespace {

// The ball's start on the near end of the court, and the middle of the hoop's net at the far end.
constexpr engine::Vec3 kBallStart{-3.4f, -2.3f, 0};
constexpr engine::Vec3 kInTheNet{0, -0.28f, 0};

}  // namespace

void BuildLevel72(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level72Controller>();
    controller.gameController = &build.gameController;

    // The court and the backboard fill the scene; a tap on them loses.
    {
        engine::GameObject& court = Sprite(build, "Level72ControllerLose",
                                           {.file = "level72_court.svg",
                                            .at = {0, -1.35f, 0},
                                            .size = {15.4f, 4.9f},
                                            .order = level_kit::kBackdrop,
                                            .touch = true});
        court.AddComponent<Level72ControllerLose>().level72Controller = &controller;
    }

    // The ball's sizes at its start and at the hoop, as the scales of two markers at those
    // heights: 2.6 world units across on the near end, 1.1 at the far end, inside the rim's 1.4.
    engine::GameObject& initSize = level_kit::Marker(build, "initSize", kBallStart);
    initSize.transform().localScale = {1, 1, 1};
    engine::GameObject& shrinkTowards = level_kit::Marker(build, "shrinkTowards", kInTheNet);
    shrinkTowards.transform().localScale = {0.42f, 0.42f, 1};

    // The ball passes behind the rim's front and the net, drawn over it, as it drops in.
    engine::GameObject& circle1 = Sprite(build, "circle1",
                                         {.file = "level72_ball.svg",
                                          .at = kBallStart,
                                          .size = {2.6f, 2.6f},
                                          .order = level_kit::kScenery,
                                          .touch = true});
    // The rim's front and the net: the ball let go with its centre in this box scores.
    engine::GameObject& circle2 = Sprite(
        build, "circle2",
        {.file = "level72_hoop.svg", .at = kInTheNet, .size = {1.8f, 1.2f}, .order = level_kit::kOnScenery});

    {
        engine::GameObject& holder = level_kit::Marker(build, "Level72CirclesController", kInTheNet);
        auto& circles = holder.AddComponent<Level72CirclesController>();
        circles.circle1 = &circle1;
        circles.circle2 = &circle2;
        circles.shrinkTowards = &shrinkTowards;
        circles.initSize = &initSize;
        controller.circlesController = &circles;

        auto& ball = circle1.AddComponent<Level72ControllerWin>();
        ball.level72Controller = &controller;
        ball.circles = &circles;
    }
}
