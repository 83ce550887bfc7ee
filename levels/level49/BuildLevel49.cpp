#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/level49/Level49.h"

using level_kit::Sprite;

namespace {

constexpr float kHedge = 0.35f;  // thickness; lanes are about 2.6 wide, gaps 1.35 for a 0.75 key

struct Hedge {
    engine::Vec3 at;
    engine::Vec2 size;
};

}  // namespace

void BuildLevel49(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level49Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Lawn",
           {.file = "level49_lawn.svg",
            .at = {0, -1.3f, 0},
            .size = {14.95f, 4.95f},
            .order = level_kit::kBackdrop});

    engine::GameObject& keyRef = level_kit::Marker(build, "keyRef", {-6.0f, -2.8f, 0});

    engine::GameObject& key = Sprite(build, "Key",
                                     {.file = "level49_key.svg",
                                      .at = keyRef.transform().localPosition,
                                      .size = {0.9f, 0.9f},
                                      .order = level_kit::kCarried,
                                      .touch = true,
                                      .touchSize = {0.75f, 0.75f}});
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
                                            .at = {5.9f, -0.15f, 0},
                                            .size = {1.5f, 1.3f},
                                            .touch = true,
                                            .touchSize = {0.9f, 0.9f}});
        chest.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
        chest.AddComponent<Level49HoleController>().level49Controller = &controller;
    }

    // The outer hedges, then the four that stand in from the bottom and the top in turn.
    const Hedge hedges[] = {
        {{0, 1.0f, 0}, {14.95f, kHedge}},       {{0, -3.6f, 0}, {14.95f, kHedge}},
        {{-7.3f, -1.3f, 0}, {kHedge, 4.95f}},   {{7.3f, -1.3f, 0}, {kHedge, 4.95f}},
        {{-4.5f, -1.975f, 0}, {kHedge, 2.95f}}, {{-1.5f, -0.625f, 0}, {kHedge, 2.95f}},
        {{1.5f, -1.975f, 0}, {kHedge, 2.95f}},  {{4.5f, -0.625f, 0}, {kHedge, 2.95f}},
    };
    for (const Hedge& hedge : hedges) {
        const bool across = hedge.size.x > hedge.size.y;
        engine::GameObject& wall =
            Sprite(build, "Level49WallController",
                   {.file = across ? "level49_hedge_across.svg" : "level49_hedge_up.svg",
                    .at = hedge.at,
                    .size = hedge.size,
                    .touch = true});
        wall.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
        auto& stop = wall.AddComponent<Level49WallController>();
        stop.level49Controller = &controller;
        stop.key = controller.keyController;
    }
}
