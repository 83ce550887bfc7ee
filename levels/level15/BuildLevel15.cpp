/*
 * Builds the chest, its five number buttons and the open and reset controls, and links them by raw
 * pointers. The number buttons and the open button report to the code controller, which holds the
 * pattern and passes the outcome to the level controller, while the reset button goes to the level
 * controller directly. The number buttons share one parent, so the whole row can be hidden in one
 * call when the chest opens.
 */
#include <string>

#include "engine/physics/Collider2D.h"
#include "levels/level15/Level15.h"

using level_kit::Sprite;

namespace {

constexpr engine::Vec3 kChest{-1.4f, -1.5f, 0};
constexpr float kFirstButtonX = -4.7f;
// Slightly more than the 1.4 width of a button's touch area, which leaves 0.05 between neighbours
// so that a press meets one button.
constexpr float kButtonSpacing = 1.45f;
constexpr float kButtonY = -2.2f;  // on the chest's front panel
constexpr engine::Vec2 kButtonSize{1.2f, 1.2f};

// A push button's two looks, children of the object that takes the presses.
struct Looks {
    engine::GameObject* up;
    engine::GameObject* down;
};
// Both looks get the same size and order and no position of their own, so swapping them reads as
// one button moving. The pressed look starts hidden.
Looks PushLooks(const level_kit::GroupBuild& button, const char* upFile, const char* downFile,
                engine::Vec2 size) {
    engine::GameObject& up =
        Sprite(button, "buttonOff", {.file = upFile, .size = size, .order = level_kit::kOnScenery});
    engine::GameObject& down =
        Sprite(button, "buttonOn", {.file = downFile, .size = size, .order = level_kit::kOnScenery});
    down.SetActive(false);
    return {&up, &down};
}

}  // namespace

void BuildLevel15(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level15Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "Room",
           {.file = "level15_room.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    engine::GameObject& box =
        Sprite(build, "box", {.file = "level15_box.svg", .at = kChest, .size = {9.4f, 4.2f}});
    // Raised by 0.2, half of its 0.4 extra height, so both boxes have their bottom edge at y -3.6
    // and the chest does not jump when they are swapped.
    engine::GameObject& boxOpen =
        Sprite(build, "boxOpen",
               {.file = "level15_box_open.svg", .at = {kChest.x, kChest.y + 0.2f, 0}, .size = {9.4f, 4.6f}});
    boxOpen.SetActive(false);

    auto& code = level_kit::Marker(build, "Level15ButtonsController", {0, 0, 0})
                     .AddComponent<Level15ButtonsController>();
    code.level15Controller = &controller;
    code.box = &box;
    code.boxOpen = &boxOpen;
    controller.buttonsController = &code;

    engine::GameObject& buttons = level_kit::Marker(build, "buttons", {0, 0, 0});
    code.buttons = &buttons;
    // Same scene and game controller as the level's build, but with `buttons` as the group, which
    // puts the number buttons under that parent.
    const level_kit::GroupBuild row{
        .scene = build.scene, .group = buttons, .gameController = build.gameController};
    for (int i = 0; i < 5; ++i) {
        // The button shows its number, 1 to 5, over whichever look it has.
        const std::string digit = "level15_digit" + std::to_string(i + 1) + ".svg";
        // The file name points into `digit`, so that string has to live at least until this call
        // returns.
        engine::GameObject& button =
            Sprite(row, "buttonsRB" + std::to_string(i),
                   {.file = digit.c_str(),
                    .at = {kFirstButtonX + kButtonSpacing * static_cast<float>(i), kButtonY, 0},
                    .size = {0.6f, 0.75f},
                    .order = level_kit::kCarried,
                    .touch = true,
                    .touchSize = {1.4f, 1.4f}});
        const level_kit::GroupBuild looks{
            .scene = build.scene, .group = button, .gameController = build.gameController};
        auto& rb = button.AddComponent<Level15ButtonController>();
        rb.buttonsController = &code;
        // Neither look is hidden here; the reset() run by the activation step leaves just the
        // black one active.
        rb.buttonBlack = &Sprite(
            looks, "buttonBlack",
            {.file = "level15_button_black.svg", .size = kButtonSize, .order = level_kit::kOnScenery});
        rb.buttonRed =
            &Sprite(looks, "buttonRed",
                    {.file = "level15_button_red.svg", .size = kButtonSize, .order = level_kit::kOnScenery});
        // Counts from 0 and is the button's position in the code string, so the button showing 3
        // changes the character at index 2.
        rb.index = i;
        code.buttonsRB.push_back(&rb);
    }

    {
        engine::GameObject& open = level_kit::Marker(build, "Level15OpenController", {5.5f, -0.75f, 0});
        // A marker is given no sprite or touch setting here, so the collider that takes the
        // presses is added by hand.
        open.AddComponent<engine::BoxCollider2D>().size = {2.0f, 2.0f};
        const level_kit::GroupBuild looks{
            .scene = build.scene, .group = open, .gameController = build.gameController};
        const Looks look = PushLooks(looks, "level15_open_up.svg", "level15_open_down.svg", {1.9f, 1.9f});
        auto& press = open.AddComponent<Level15OpenController>();
        press.buttonsController = &code;
        press.buttonOff = look.up;
        press.buttonOn = look.down;
    }
    {
        engine::GameObject& reset = level_kit::Marker(build, "Level15ResetController", {5.5f, -2.85f, 0});
        reset.AddComponent<engine::BoxCollider2D>().size = {1.7f, 1.7f};
        const level_kit::GroupBuild looks{
            .scene = build.scene, .group = reset, .gameController = build.gameController};
        const Looks look = PushLooks(looks, "level15_reset_up.svg", "level15_reset_down.svg", {1.5f, 1.5f});
        auto& press = reset.AddComponent<Level15ResetController>();
        // Unlike the open button, this one needs no access to the code, because its release is
        // simply a loss.
        press.level15Controller = &controller;
        press.buttonOff = look.up;
        press.buttonOn = look.down;
    }
}
