/*
 * Builds the sweet machine and gives the level controller pointers to the three behaviours its
 * activation step resets: coin, screen and tray. The buttons, the lollipop and the coin point back
 * at the controller and report to it directly. The lit screen and the open tray lie over the dark
 * and shut ones painted on the machine and start hidden. Dropping the coin shows the tray, and the
 * tray's activation later brings up the screen.
 */
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "levels/level39/Level39.h"

using level_kit::Sprite;

namespace {

// One line of the lit screen, a child of it, centred on it at `y`.
engine::WorldText& ScreenLine(const level_kit::GroupBuild& build, engine::GameObject& screen,
                              const char* name, const char* key, float y) {
    // A child of the screen, so the line is shown and hidden with it and `y` counts from the
    // screen's centre: 0.19 is the upper line, -0.19 the lower.
    engine::GameObject& line = build.scene.CreateObject(name, &screen);
    line.transform().localPosition = {0, y, 0};
    auto& words = line.AddComponent<engine::WorldText>();
    level_kit::Say(build, words, key);
    words.fontSize = 0.26f;
    words.bold = true;
    words.color = {0.12f, 0.16f, 0.30f, 1};
    words.size = {2.1f, 0.4f};
    // The draw order is not set here; Level45RectLeftController::Start gives it to both lines.
    return words;
}

}  // namespace

void BuildLevel39(const level_kit::GroupBuild& build) {
    // Created first because the buttons, the lollipop and the coin all take its address.
    auto& controller = build.group.AddComponent<Level45Controller>();
    controller.gameController = &build.gameController;

    Sprite(build, "SweetShop",
           {.file = "level39_shop.svg",
            .at = {0, -1.35f, 0},
            .size = {15.4f, 4.9f},
            .order = level_kit::kBackdrop});

    // The machine's body: the window of sweets, the dark screen and the shut tray are painted on it.
    Sprite(build, "SweetMachine",
           {.file = "level39_machine.svg", .at = {1.6f, -1.35f, 0}, .size = {5.0f, 4.7f}});

    // The two selection buttons: a red one and a blue one.
    const char* buttonArt[] = {"level39_button_red.svg", "level39_button_blue.svg"};
    // One x for each entry of buttonArt, in the same order. The centres are 1.15 apart and the
    // touch boxes 1.05 wide, which leaves 0.1 between them, so a press cannot fall on both.
    const float buttonX[] = {-0.1f, 1.05f};
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& button = Sprite(build, "Level45ErrorController",
                                            {.file = buttonArt[i],
                                             .at = {buttonX[i], -1.5f, 0},
                                             .size = {0.95f, 0.95f},
                                             .order = level_kit::kOnScenery,
                                             .touch = true,
                                             .touchSize = {1.05f, 1.05f}});
        // Both buttons get the same behaviour, so which one is pressed makes no difference.
        button.AddComponent<Level45ErrorController>().level45Controller = &controller;
    }

    // The coin slot: its sprite's box is where the coin must be let go.
    engine::GameObject& here = Sprite(build, "here",
                                      {.file = "level39_slot.svg",
                                       .at = {3.05f, -1.5f, 0},
                                       .size = {1.3f, 1.3f},
                                       .order = level_kit::kOnScenery});

    // The lit screen over the dark one, thanking the player in two lines.
    engine::GameObject& rectLeft = Sprite(build, "rectLeft",
                                          {.file = "level39_screen.svg",
                                           .at = {0.55f, -2.8f, 0},
                                           .size = {2.3f, 1.05f},
                                           .order = level_kit::kOnScenery});
    {
        engine::GameObject& screen = build.scene.CreateObject("Level45RectLeftController", &build.group);
        auto& left = screen.AddComponent<Level45RectLeftController>();
        left.rectLeft = &rectLeft;
        left.textMesh1 = &ScreenLine(build, rectLeft, "textMesh1", "level39.thanks", 0.19f);
        left.textMesh2 = &ScreenLine(build, rectLeft, "textMesh2", "level39.enjoy", -0.19f);
        controller.rectLeftController = &left;
    }
    // Until the tray's delayed call shows it, the dark screen painted on the machine is what the
    // player sees.
    rectLeft.SetActive(false);

    // The open tray with the lollipop in it, over the shut one: tapped, it wins.
    engine::GameObject& rectRight = Sprite(build, "rectRight",
                                           {.file = "level39_tray.svg",
                                            .at = {2.95f, -2.8f, 0},
                                            .size = {1.5f, 1.15f},
                                            .order = level_kit::kOnScenery,
                                            .touch = true});
    {
        auto& right = rectRight.AddComponent<Level45RectRightController>();
        // The tray holds the screen because its own behaviour lights it; the screen's behaviour
        // only darkens it and orders its text.
        right.rectLeft = &rectLeft;
        right.rectRight = &rectRight;
        controller.rectRightController = &right;
        // Shares one object with the tray's behaviour, so a tap on the tray's touch area counts as
        // taking the lollipop.
        rectRight.AddComponent<Level45WinController>().level45Controller = &controller;
    }
    rectRight.SetActive(false);

    // The coin's home: the coin is placed from this marker below, and reset sends it back here.
    engine::GameObject& touchRef = level_kit::Marker(build, "touchRef", {-4.6f, -1.95f, 0});

    // The touch box is 1.5 wide against 0.9 for the coin, so a press up to 0.3 beyond the coin's
    // edge still picks it up.
    engine::GameObject& touch = Sprite(build, "touch",
                                       {.file = "level39_coin.svg",
                                        .at = touchRef.transform().localPosition,
                                        .size = {0.9f, 0.9f},
                                        .order = level_kit::kCarried,
                                        .touch = true,
                                        .touchSize = {1.5f, 1.5f}});
    {
        // The coin carries the whole drop: it knows the slot to test against and the tray to open,
        // so the slot needs no behaviour of its own.
        auto& drag = touch.AddComponent<Level45TouchController>();
        drag.level45Controller = &controller;
        drag.touch = &touch;
        drag.touchRef = &touchRef;
        drag.here = &here;
        drag.rectRight = &rectRight;
        // The activation step calls reset through this pointer, as through those to the screen and
        // the tray, with no null check, so all three must be set before it runs.
        controller.touchController = &drag;
    }
}
