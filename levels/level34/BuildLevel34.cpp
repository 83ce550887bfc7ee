#include <array>
#include <string>

#include "levels/level34/Level34.h"

using level_kit::Sprite;

namespace {

struct FruitPlace {
    const char* fruitFile;
    const char* boxFile;
    float boxX;    // its box on the grass
    float startX;  // where it hangs: over another fruit's box
};

// Fruit i and box i belong together: apple, banana, pear, their boxes from left to right. A box is
// told by the hole in its lid, shaped like its fruit; the picture on its front is another fruit's,
// and each fruit hangs right over the box that wears its picture.
constexpr std::array<FruitPlace, 3> kFruits{{
    {"level34_apple.svg", "level34_box_apple.svg", -4.6f, 4.6f},
    {"level34_banana.svg", "level34_box_banana.svg", 0.0f, -4.6f},
    {"level34_pear.svg", "level34_box_pear.svg", 4.6f, 0.0f},
}};
constexpr float kBranchY = 0.35f;
constexpr float kBoxY = -1.95f;    // the box's sprite reaches from y -3.6 to -0.3, above the floor
constexpr float kInBoxY = -0.95f;  // a fruit put away sits in the hole of its box's lid
constexpr engine::Vec2 kBoxSize{3.0f, 3.3f};
constexpr engine::Vec2 kFruitSize{1.3f, 1.3f};

}  // namespace

void BuildLevel34(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level34Controller>();
    controller.gameController = &build.gameController;

    auto& fruitsController = build.group.AddComponent<Level34FruitsController>();
    fruitsController.level34Controller = &controller;
    controller.fruitsController = &fruitsController;

    Sprite(build, "Orchard",
           {.file = "level34_orchard.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    for (std::size_t i = 0; i < kFruits.size(); ++i) {
        engine::GameObject& box =
            Sprite(build, "boxes" + std::to_string(i),
                   {.file = kFruits[i].boxFile, .at = {kFruits[i].boxX, kBoxY, 0}, .size = kBoxSize});
        fruitsController.boxes.push_back(&box);
    }

    for (std::size_t i = 0; i < kFruits.size(); ++i) {
        engine::GameObject& fruitRef = level_kit::Marker(build, "fruitRef", {kFruits[i].startX, kBranchY, 0});

        // The fruit as it shows in its box once put away: hidden by its tint until then.
        engine::GameObject& fruitRefFinal = Sprite(build, "fruitRefFinal",
                                                   {.file = kFruits[i].fruitFile,
                                                    .at = {kFruits[i].boxX, kInBoxY, 0},
                                                    .size = {1.1f, 1.1f},
                                                    .order = level_kit::kOnScenery});

        // A finger grips the fruit anywhere near it.
        engine::GameObject& fruit = Sprite(build, "fruits" + std::to_string(i),
                                           {.file = kFruits[i].fruitFile,
                                            .at = fruitRef.transform().localPosition,
                                            .size = kFruitSize,
                                            .order = level_kit::kCarried,
                                            .touch = true,
                                            .touchSize = {1.7f, 1.7f}});
        auto& fruitController = fruit.AddComponent<Level34FruitController>();
        fruitController.level3Controller = &controller;
        fruitController.fruitsController = &fruitsController;
        fruitController.fruit = &fruit;
        fruitController.fruitRef = &fruitRef;
        fruitController.fruitRefFinal = &fruitRefFinal;
        fruitController.id = static_cast<int>(i);
        fruitsController.fruits.push_back(&fruit);
    }
}
