#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/level49/Level49.h"

using level_kit::Sprite;

namespace {

// A maze of nine by three cells (1.6 x 1.49 units) on the lawn, from the entrance at the bottom left
// to the chest at the top right, with six dead ends. Hedges are 0.3 thick, so the lanes are 1.2 wide
// for a key that touches 0.65 of them. `level49_lawn.svg` draws these hedges where they stand here,
// and the gravel of every open passage between them.
struct Hedge {
    engine::Vec3 at;
    engine::Vec2 size;
};

constexpr Hedge kHedges[] = {
    // the outer ring: top, bottom, left, right
    {{0.00f, 0.88f, 0}, {14.70f, 0.30f}},
    {{0.00f, -3.58f, 0}, {14.70f, 0.30f}},
    {{-7.20f, -1.35f, 0}, {0.30f, 4.76f}},
    {{7.20f, -1.35f, 0}, {0.30f, 4.76f}},
    // inside, left to right: the long one over the entrance lane first
    {{-4.80f, -2.09f, 0}, {5.10f, 0.30f}},
    {{-5.60f, 0.14f, 0}, {0.30f, 1.79f}},
    {{-3.20f, -0.61f, 0}, {1.90f, 0.30f}},
    {{-2.40f, -1.35f, 0}, {0.30f, 1.79f}},
    {{-0.80f, -2.09f, 0}, {0.30f, 3.27f}},
    {{0.00f, -2.09f, 0}, {1.90f, 0.30f}},
    {{0.80f, 0.14f, 0}, {0.30f, 1.79f}},
    {{1.60f, -0.61f, 0}, {1.90f, 0.30f}},
    {{2.40f, -1.35f, 0}, {0.30f, 1.79f}},
    {{3.20f, -2.09f, 0}, {1.90f, 0.30f}},
    {{4.00f, -1.35f, 0}, {0.30f, 1.79f}},
    {{5.60f, -2.09f, 0}, {0.30f, 3.27f}},
};

}  // namespace

void BuildLevel49(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level49Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Lawn",
           {.file = "level49_lawn.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    engine::GameObject& keyRef = level_kit::Marker(build, "keyRef", {-6.4f, -2.84f, 0});

    engine::GameObject& key = Sprite(build, "Key",
                                     {.file = "level49_key.svg",
                                      .at = keyRef.transform().localPosition,
                                      .size = {0.85f, 0.85f},
                                      .order = level_kit::kCarried,
                                      .touch = true,
                                      .touchSize = {0.65f, 0.65f}});
    key.AddComponent<engine::Rigidbody2D>();
    {
        auto& drag = key.AddComponent<Level49KeyController>();
        drag.level49Controller = &controller;
        drag.key = &key;
        drag.keyRef = &keyRef;
        controller.keyController = &drag;
    }

    {
        engine::GameObject& chest = Sprite(build, "Level49HoleController",
                                           {.file = "level49_chest.svg",
                                            .at = {6.4f, 0.14f, 0},
                                            .size = {1.3f, 1.13f},
                                            .touch = true,
                                            .touchSize = {0.9f, 0.9f}});
        chest.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
        chest.AddComponent<Level49HoleController>().level49Controller = &controller;
    }

    // The hedges are drawn on the lawn; each one's trigger lies over its picture.
    for (const Hedge& hedge : kHedges) {
        engine::GameObject& wall =
            Sprite(build, "Level49WallController", {.at = hedge.at, .size = hedge.size, .touch = true});
        wall.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
        auto& stop = wall.AddComponent<Level49WallController>();
        stop.level49Controller = &controller;
        stop.key = controller.keyController;
    }
}
