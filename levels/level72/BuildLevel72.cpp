#include "levels/level72/Level72.h"

using level_kit::Sprite;

namespace {

// The ball's centre, which is also the hoop's.
constexpr engine::Vec3 kHoopCentre{0, -1.05f, 0};

}  // namespace

void BuildLevel72(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level72Controller>();
    controller.gameController = &build.gameController;

    // The court fills the scene; whatever a tap finds there but the finished ball loses.
    {
        engine::GameObject& court = Sprite(build, "Level72ControllerLose",
                                           {.file = "level72_court.svg",
                                            .at = {0, -1.35f, 0},
                                            .size = {15.4f, 4.9f},
                                            .order = level_kit::kBackdrop,
                                            .touch = true});
        court.AddComponent<Level72ControllerLose>().level72Controller = &controller;
    }

    // The ball's sizes at the start and at the end, as the scales of two markers: 3.4 world units
    // across, then 1.46, just inside the hoop's 1.56 opening, so that it seems to fit only once it
    // has stopped. The way between them is 0.57 x sqrt(2) scale units long: about 1.1 s at 0.75 a
    // second.
    engine::GameObject& initSize = level_kit::Marker(build, "initSize", kHoopCentre);
    initSize.transform().localScale = {1, 1, 1};
    engine::GameObject& shrinkTowards = level_kit::Marker(build, "shrinkTowards", kHoopCentre);
    shrinkTowards.transform().localScale = {0.43f, 0.43f, 1};

    engine::GameObject& circle1 = Sprite(build, "circle1",
                                         {.file = "level72_ball.svg",
                                          .at = kHoopCentre,
                                          .size = {3.4f, 3.4f},
                                          .order = level_kit::kScenery,
                                          .touch = true});
    circle1.AddComponent<Level72ControllerWin>().level72Controller = &controller;

    // The hoop is drawn over the ball, its opening empty, so the ball is seen shrinking inside it;
    // it has no collider of its own.
    engine::GameObject& circle2 = Sprite(build, "circle2",
                                         {.file = "level72_hoop.svg",
                                          .at = kHoopCentre,
                                          .size = {2.0f, 2.0f},
                                          .order = level_kit::kOnScenery});

    {
        engine::GameObject& shrinker = level_kit::Marker(build, "Level72CirclesController", kHoopCentre);
        auto& circles = shrinker.AddComponent<Level72CirclesController>();
        circles.circle1 = &circle1;
        circles.circle2 = &circle2;
        circles.shrinkTowards = &shrinkTowards;
        circles.initSize = &initSize;
        controller.circlesController = &circles;
    }
}
