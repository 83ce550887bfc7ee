#include "levels/level6/Level6.h"

using level_kit::Sprite;

void BuildLevel6(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level17Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Desk",
           {.file = "level6_desk.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    // The open book with its left-hand page printed; the right-hand page lies on top of it.
    Sprite(build, "Book", {.file = "level6_book.svg", .at = {0, -1.3f, 0}, .size = {12.4f, 4.6f}});

    // The right-hand page: the whole page takes the swipe, a finger starts it anywhere on it.
    engine::GameObject& page = Sprite(build, "Level17ScrollController",
                                      {.file = "level6_page.svg",
                                       .at = {2.95f, -1.3f, 0},
                                       .size = {5.9f, 4.3f},
                                       .order = level_kit::kOnScenery,
                                       .touch = true});
    page.AddComponent<Level17ScrollController>().level17Controller = &controller;
}
