#include <utility>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/level71/Level71.h"

using level_kit::Sprite;

namespace {

// A word over the desk, in bold capitals on the desk's screen, hidden until its moment.
engine::GameObject& Sign(const level_kit::GroupBuild& build, std::string name, const char* key,
                         engine::Color color) {
    engine::GameObject& object = build.scene.CreateObject(std::move(name), &build.group);
    object.transform().localPosition = {0, -0.05f, 0};
    auto& text = object.AddComponent<engine::WorldText>();
    level_kit::Say(build, text, key);
    text.fontSize = 0.95f;
    text.bold = true;
    text.color = color;
    text.size = {6.0f, 1.2f};
    text.sortingOrder = level_kit::kOnScenery;
    object.SetActive(false);
    return object;
}

}  // namespace

void BuildLevel71(const level_kit::GroupBuild& build) {
    auto& controller = build.group.AddComponent<Level71Controller>();
    controller.gameController = &build.gameController;

    engine::GameObject& textDie = Sign(build, "textDie", "level71.not_yet", {0.85f, 0.16f, 0.2f, 1});
    engine::GameObject& textWin = Sign(build, "textWin", "level71.now", {0.12f, 0.55f, 0.24f, 1});

    // The red button waits on the desk from the start; any press on it loses.
    engine::GameObject& buttonDie = Sprite(build, "buttonDie",
                                           {.file = "level71_red_button.svg",
                                            .at = {0, -1.75f, 0},
                                            .size = {3.0f, 2.4f},
                                            .order = level_kit::kOnScenery,
                                            .touch = true});
    buttonDie.AddComponent<Level71ClickError>().level71Controller = &controller;

    // The green button takes its place after 4 s; it starts hidden, so it takes no taps before.
    engine::GameObject& buttonGreen = Sprite(build, "buttonGreen",
                                             {.file = "level71_green_button.svg",
                                              .at = {0, -1.75f, 0},
                                              .size = {3.0f, 2.4f},
                                              .order = level_kit::kOnScenery,
                                              .touch = true});
    buttonGreen.AddComponent<Level71ClickCorrect>().level71Controller = &controller;
    buttonGreen.SetActive(false);

    // The desk runs the swap; it takes no taps itself.
    {
        engine::GameObject& desk = Sprite(build, "Level71ButtonsController",
                                          {.file = "level71_desk.svg",
                                           .at = {0, -1.35f, 0},
                                           .size = {15.4f, 4.9f},
                                           .order = level_kit::kBackdrop});
        auto& buttons = desk.AddComponent<Level71ButtonsController>();
        buttons.buttonDie = &buttonDie;
        buttons.buttonGreen = &buttonGreen;
        buttons.textDie = &textDie;
        buttons.textWin = &textWin;
        controller.buttonsController = &buttons;
    }
}
