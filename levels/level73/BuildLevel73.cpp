#include <cstddef>
#include <iterator>

#include "engine/render/SpriteRenderer.h"
#include "levels/level73/Level73.h"

using level_kit::Sprite;

namespace {

// The fruits sit in a row on the stall, 2.5 world units apart; the tomato is the fourth.
constexpr float kFruitX[] = {-6.25f, -3.75f, -1.25f, 1.25f, 3.75f, 6.25f};
constexpr std::size_t kTomato = 3;
constexpr float kFruitY = -1.45f;
constexpr engine::Vec2 kFruitSize{2.0f, 2.0f};

}  // namespace

void BuildLevel73(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level73Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "FruitStall",
           {.file = "level73_stall.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    for (std::size_t i = 0; i < std::size(kFruitX); ++i) {
        const engine::Vec3 at{kFruitX[i], kFruitY, 0};
        if (i == kTomato) {
            engine::GameObject& tomato =
                Sprite(build, "Level73Win",
                       {.file = "level73_tomato.svg", .at = at, .size = kFruitSize, .touch = true});
            tomato.AddComponent<Level73Win>().level73Controller = &controller;
            continue;
        }
        engine::GameObject& apple = Sprite(
            build, "Level73Lose", {.file = "level73_apple.svg", .at = at, .size = kFruitSize, .touch = true});
        // Every other apple turned the other way, so the row does not look stamped out.
        if (i % 2 == 1) apple.GetComponent<engine::SpriteRenderer>()->flipX = true;
        apple.AddComponent<Level73Lose>().level73Controller = &controller;
    }
}
