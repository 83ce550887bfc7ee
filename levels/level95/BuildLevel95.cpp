#include <array>
#include <string>

#include "levels/level95/Level95.h"

using level_kit::Sprite;

namespace {

constexpr float kPiece = 1.7f;  // a piece and its slot, in world units
constexpr engine::Vec3 kFrameAt{0, -1.3f, 0};

// Slot k of the picture: three columns, two rows, from the top left; its art is level95_pieceK.svg.
constexpr engine::Vec3 SlotAt(std::size_t k) {
    return {kFrameAt.x + (static_cast<float>(k % 3) - 1) * kPiece,
            kFrameAt.y + (k < 3 ? 0.5f : -0.5f) * kPiece, 0};
}

// Where loose piece i (slot i + 1) starts, around the frame and never beside its own slot.
constexpr std::array<engine::Vec3, 5> kLooseAt{{
    {6.1f, -1.6f, 0},    // the flag
    {-5.9f, -0.25f, 0},  // the clouds
    {4.1f, -0.25f, 0},   // the snail left behind
    {-4.1f, -2.2f, 0},   // the finish line
    {4.0f, -2.6f, 0},    // the two snails on the right
}};

// The stars, numbered 1 to 4: two on each side of the frame.
constexpr std::array<engine::Vec3, 4> kStarAt{
    {{-5.0f, -0.4f, 0}, {-5.0f, -2.3f, 0}, {5.0f, -0.4f, 0}, {5.0f, -2.3f, 0}}};

std::string PieceFile(std::size_t k) { return "level95_piece" + std::to_string(k) + ".svg"; }

}  // namespace

void BuildLevel95(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level35Controller>();
    controller.gameController = &build.gameController;

    auto& puzzleController = build.group.AddComponent<Level35PuzzleController>();
    controller.puzzleController = &puzzleController;

    Sprite(build, "Table",
           {.file = "level95_table.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});
    Sprite(build, "PuzzleFrame", {.file = "level95_frame.svg", .at = kFrameAt, .size = {5.5f, 3.8f}});

    // The slots, each showing its piece by tint once the piece is in; the first holds the piece
    // that starts in place.
    for (std::size_t k = 0; k < 6; ++k) {
        const std::string file = PieceFile(k);
        engine::GameObject& slot = Sprite(build, "finalParts" + std::to_string(k),
                                          {.file = file.c_str(),
                                           .at = SlotAt(k),
                                           .size = {kPiece, kPiece},
                                           .order = level_kit::kOnScenery});
        puzzleController.finalParts.push_back(&slot);
    }

    for (std::size_t i = 0; i < kLooseAt.size(); ++i) {
        engine::GameObject& partRef = level_kit::Marker(build, "partRef", kLooseAt[i]);

        const std::string file = PieceFile(i + 1);
        engine::GameObject& part = Sprite(build, "parts" + std::to_string(i),
                                          {.file = file.c_str(),
                                           .at = partRef.transform().localPosition,
                                           .size = {kPiece, kPiece},
                                           .order = level_kit::kCarried,
                                           .touch = true});
        auto& partController = part.AddComponent<Level35PartController>();
        partController.level35Controller = &controller;
        partController.puzzleController = &puzzleController;
        partController.finalPart = puzzleController.finalParts[i + 1];
        partController.part = &part;
        partController.partRef = &partRef;
        puzzleController.parts.push_back(&part);
    }

    // The piece that starts in place: never moved, its picture is the first slot's.
    puzzleController.parts.push_back(&level_kit::Marker(build, "parts5", SlotAt(0)));

    engine::GameObject& colliders = level_kit::Marker(build, "colliders", {});
    colliders.SetActive(false);
    puzzleController.colliders = &colliders;

    for (std::size_t n = 0; n < kStarAt.size(); ++n) {
        const std::string file = "level95_star" + std::to_string(n + 1) + ".svg";
        engine::GameObject& star = Sprite(build, "Level35ClickOnAnswer",
                                          {.file = file.c_str(),
                                           .at = kStarAt[n],
                                           .size = {1.5f, 1.5f},
                                           .order = level_kit::kOnScenery,
                                           .touch = true,
                                           .touchSize = {1.7f, 1.7f}});
        star.SetParent(&colliders);
        auto& answer = star.AddComponent<Level35ClickOnAnswer>();
        answer.level35Controller = &controller;
        answer.id = static_cast<int>(n) + 1;
    }
}
