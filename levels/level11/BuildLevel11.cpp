#include <string>

#include "levels/level11/Level11.h"

using level_kit::Sprite;

namespace {

struct Buried {
    const char* file;
    int id;
};

// Left to right; the carrot, third, is the one to pull.
constexpr Buried kVegetables[] = {
    {"level11_onion.svg", 0},
    {"level11_radish.svg", 1},
    {"level11_carrot.svg", Level11DragVegetable::kWinningId},
    {"level11_beetroot.svg", 2},
};
constexpr float kFirstX = -4.8f;
constexpr float kSpacing = 3.2f;
constexpr float kSoilLine = -2.3f;  // the markers sit here: leaves above, the vegetable below

}  // namespace

void BuildLevel11(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level11Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Field",
           {.file = "level11_field.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    // The soil in front of the buried vegetables; a pulled vegetable rises out from behind it. It
    // ends where the field's frame does, whose bottom it draws again.
    Sprite(build, "Soil",
           {.file = "level11_soil.svg",
            .at = {0, -3.025f, 0},
            .size = {15.4f, 1.55f},
            .order = level_kit::kOnScenery});

    for (int i = 0; i < 4; ++i) {
        const Buried& buried = kVegetables[i];
        const engine::Vec3 at{kFirstX + kSpacing * static_cast<float>(i), kSoilLine, 0};
        engine::GameObject& vegetableRef = level_kit::Marker(build, "vegetableRef", at);

        // The sprite's top half is the leaves, its bottom half the vegetable; the finger may press
        // anywhere on it, soil included.
        engine::GameObject& vegetable = Sprite(
            build, "vegetables" + std::to_string(i),
            {.file = buried.file, .at = at, .size = {1.55f, 2.9f}, .touch = true, .touchSize = {2.2f, 3.0f}});
        auto& drag = vegetable.AddComponent<Level11DragVegetable>();
        drag.level11Controller = &controller;
        drag.vegetable = &vegetable;
        drag.vegetableRef = &vegetableRef;
        drag.id = buried.id;
        controller.vegetables.push_back(&drag);
    }
}
