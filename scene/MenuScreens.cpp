// The main menu with its logo and buttons, the borders around it, and the settings screen it opens.
#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "scene/SceneKit.h"
#include "scene/Screens.h"
#include "screens/BackKey.h"
#include "screens/ClipNames.h"
#include "screens/PlayerSettings.h"
#include "screens/SceneBehaviours.h"
#include "screens/SoundPlayer.h"
#include "screens/UIController.h"
#include "screens/UIMiscellaneous.h"

using namespace scene_kit;

namespace main_scene {

// The logo and the buttons are animated separately, each with clips of its own, and UIController
// gets both animators. The menu object has no clips: it goes off through the buttons' exit clip,
// whose closing event is aimed at their parent. The listeners capture the controllers one by one
// rather than c, because c is a local of the scene's Build and is gone when a button is clicked.
void BuildMainMenu(Scene& scene, GameObject& canvas, const Controllers& c) {
    GameObject& menu = Layer(scene, &canvas, "MainMenu");
    c.ui.m_mainMenu = &menu;

    {
        GameObject& logo = Rect(scene, &menu, "Logo", {0, 160}, {700, 320});
        AddImage(Rect(scene, &logo, "Mascot", {0, 50}, {300, 214}),
                 {.sprite = Sprite(scene, "mascot.svg"), .preserveAspect = true});
        Label(scene, &logo, "Title", {0, -95}, {700, 90},
              {.key = "menu.title", .size = 76, .color = kNavy, .bold = true, .typeface = kDisplay});
        auto& animation = logo.AddComponent<engine::Animation>();
        // Grows past full size to 1.06 at 0.5 s and settles at 1 by 0.7 s. The logo's three clips
        // last 0.7, 0.4 and 0.3 s, the same as the buttons' three, so both halves of the menu
        // start and stop together if played together.
        animation.AddClip(
            AnimationClip(clip_names::kLogoMainEntry, 0.7f)
                .Scale("", {{0, {0.2f, 0.2f}, engine::Ease::InOut}, {0.5f, {1.06f, 1.06f}}, {0.7f, {1, 1}}}));
        animation.AddClip(AnimationClip(clip_names::kLogoNormalEntry, 0.4f)
                              .Scale("", {{0, {0.6f, 0.6f}, engine::Ease::InOut}, {0.4f, {1, 1}}}));
        animation.AddClip(AnimationClip(clip_names::kLogoNormalExit, 0.3f)
                              .Scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.3f, {0, 0}}}));
        c.ui.m_menuLogoAnimator = &animation;
    }

    // The y of -150 is also where the slide-in clips end and the exit clip starts. Change all of
    // them together, or the row will jump.
    GameObject& buttons = Rect(scene, &menu, "MenuButtons", {0, -150}, {1280, 300});
    GameObject& play = Rect(scene, &buttons, "PlayButton", {0, 40}, {420, 110});
    {
        AddImage(play, {.sprite = Sprite(scene, "button_wide.svg"), .color = kGreen, .catchesHits = true});
        Caption(scene, play,
                {.key = "menu.play", .size = 48, .color = kNavy, .bold = true, .typeface = kDisplay});
        // The menu and borders are sent away first, then the game is reset and started, and the
        // game screen is asked for last, once the new game is set up. LeaveGame in the overlay
        // screens is the way back.
        AddButton(play, [&ui = c.ui, &game = c.game] {
            ui.UIMainMenu(false);
            ui.UIBorders(false);
            game.ResetGame(true);
            game.OnStartGame();
            ui.UIGame(true);
        });
        PressAnimation(play, 0.94f);
    }
    {
        // The round buttons stand 200 apart at y -95: the level select at -300, then this one at
        // -100, and the other two at 100 and 300.
        engine::Button& settings =
            RoundButton(scene, &buttons, "SettingsButton", {-100, -95}, 96, kSky, "icon_settings.svg");
        settings.AddListener([&ui = c.ui] {
            ui.UISetFlag();
            ui.UIMainMenu(false);
            ui.UIGlobalSettings(true);
        });
    }
    {
        engine::Button& rate =
            RoundButton(scene, &buttons, "RateButton", {100, -95}, 96, kYellow, "icon_star.svg");
        // The component sits on the button's own object, and the listener refers to it directly,
        // so the two share one lifetime.
        auto& onRate = rate.gameObject().AddComponent<OnRateClick>();
        onRate.soundPlayer = &c.sound;
        rate.AddListener([&onRate] { onRate.OnRateButtonClick(); });
    }
    {
        engine::Button& more =
            RoundButton(scene, &buttons, "MoreGamesButton", {300, -95}, 96, kCoral, "icon_more.svg");
        auto& onMore = more.gameObject().AddComponent<OnMoreGamesClick>();
        onMore.soundPlayer = &c.sound;
        more.AddListener([&onMore] { onMore.OnMoreGamesButtonClick(); });
    }
    // Continue beside Play, and the level select first in the row of round buttons.
    level_select_screen::BuildMenuControls(scene, menu, buttons, play, {-300, -95}, c.LevelSelectWiring());
    buttons.AddComponent<DisableThis>();  // the exit clip's end switches the whole menu off
    {
        auto& animation = buttons.AddComponent<engine::Animation>();
        // Slides the row up from y -560. The row is 300 high, so its top edge starts at -410,
        // below the canvas's lower edge at -360. The two entries differ in name and length alone.
        auto slideIn = [](const char* name, float length) {
            return AnimationClip(name, length)
                .AnchoredPosition("", {{0, {0, -560}, engine::Ease::InOut}, {length, {0, -150}}});
        };
        animation.AddClip(slideIn(clip_names::kButtonsMainEntry, 0.7f));
        animation.AddClip(slideIn(clip_names::kButtonsNormalEntry, 0.4f));
        // The event names the parent because this clip runs on the buttons, while the object to
        // switch off is the whole menu above them.
        animation.AddClip(AnimationClip(clip_names::kButtonsNormalExit, 0.3f)
                              .AnchoredPosition("", {{0, {0, -150}, engine::Ease::InOut}, {0.3f, {0, -560}}})
                              .Event(0.3f, event_names::kDisableObjectParent));
        c.ui.m_menuButtonsAnimator = &animation;
    }
    menu.SetActive(false);
}

// The two strips are children of one layer and are moved by a single animation on it. The clips
// find them by name, so "BorderTop" and "BorderBottom" must stay the same in the objects and in
// the tracks.
void BuildBorders(Scene& scene, GameObject& canvas, const Controllers& c) {
    GameObject& borders = Layer(scene, &canvas, "MainBorders");
    c.ui.m_mainBorders = &borders;
    AddImage(Rect(scene, &borders, "BorderTop", {0, 315}, {1280, 90}),
             {.sprite = Sprite(scene, "border_top.svg")});
    AddImage(Rect(scene, &borders, "BorderBottom", {0, -315}, {1280, 90}),
             {.sprite = Sprite(scene, "border_bottom.svg")});
    borders.AddComponent<DisableThis>();
    {
        auto& animation = borders.AddComponent<engine::Animation>();
        // At 315 a strip 90 high ends exactly at the canvas edge, 360; at 420 its inner edge is at
        // 375, out of sight. The bottom strip mirrors this.
        auto in = [](const char* name, float length) {
            return AnimationClip(name, length)
                .AnchoredPosition("BorderTop", {{0, {0, 420}, engine::Ease::InOut}, {length, {0, 315}}})
                .AnchoredPosition("BorderBottom", {{0, {0, -420}, engine::Ease::InOut}, {length, {0, -315}}});
        };
        animation.AddClip(in(clip_names::kBordersMainEntry, 0.6f));
        animation.AddClip(in(clip_names::kBordersEntry, 0.3f));
        // Unlike the menu buttons, the animated object here is the one to hide, so the event is
        // aimed at the object itself.
        animation.AddClip(
            AnimationClip(clip_names::kBordersExit, 0.3f)
                .AnchoredPosition("BorderTop", {{0, {0, 315}, engine::Ease::InOut}, {0.3f, {0, 420}}})
                .AnchoredPosition("BorderBottom", {{0, {0, -315}, engine::Ease::InOut}, {0.3f, {0, -420}}})
                .Event(0.3f, event_names::kDisableObject));
        c.ui.m_mainBordersAnimator = &animation;
    }
    borders.SetActive(false);
}

// Builds the pop-up from the shared PopUp parts, then fits its panel to more rows. PlayerSettings,
// SoundPlayer and UIMiscellaneous get pointers to the pieces they work with, so a label or icon
// replaced here must be handed over again.
void BuildSettings(Scene& scene, GameObject& overlay, const Controllers& c) {
    GameObject& layer = Layer(scene, &overlay, "GlobalParent");
    c.ui.m_globalParent = &layer;
    const PopUpParts settings = PopUp(scene, layer, "SettingsGlobal", "settings.title",
                                      clip_names::kGlobalEntry, clip_names::kGlobalExit);
    c.ui.m_settingsGlobal = &settings.popUp;
    c.ui.m_settingsGlobalAnimator = &settings.animation;
    GameObject& panel = settings.panel;
    // Taller and wider than the other pop-ups: a row of toggles, a row for the language, the reset.
    panel.GetComponent<engine::RectTransform>()->sizeDelta = {940, 640};
    // The title is moved up for the taller panel, whose top edge is now at 320.
    panel.Child("Title")->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 250});

    // The toggles: each a round button over a label that says what the setting is now.
    constexpr float kToggleY = 140, kLabelY = 60, kToggleSize = 110;
    // The toggles' columns are 220 apart, so labels 215 wide leave 5 units between neighbours.
    constexpr Vec2 kLabelSize{215, 44};
    const TextSpec kToggleLabel{.text = "", .size = 26, .typeface = kDisplay, .bestFit = true};
    {
        engine::Button& sound = RoundButton(scene, &panel, "SoundButton", {-330, kToggleY}, kToggleSize, kSky,
                                            "icon_sound_on.svg");
        sound.AddListener([&player = c.sound] { player.OnSoundButtonClick(false); });
        // This label has a fixed text, unlike the other toggles' labels; the icon is what can
        // change. SoundPlayer already holds the on and off pictures from BuildControllers.
        c.sound.m_soundImage = sound.gameObject().Child("Icon")->GetComponent<engine::Image>();
        Label(scene, &panel, "SoundLabel", {-330, kLabelY}, kLabelSize,
              {.key = "settings.sound", .size = 26, .typeface = kDisplay});
    }
    {
        engine::Button& size = RoundButton(scene, &panel, "TextSizeButton", {-110, kToggleY}, kToggleSize,
                                           kYellow, "icon_text_size.svg");
        size.AddListener([&settings = c.settings] { settings.OnTextSizeClick(); });
        c.settings.m_textSizeLabel =
            &Label(scene, &panel, "TextSizeLabel", {-110, kLabelY}, kLabelSize, kToggleLabel);
    }
    {
        engine::Button& motion = RoundButton(scene, &panel, "MotionButton", {110, kToggleY}, kToggleSize,
                                             kGreen, "icon_motion.svg");
        motion.AddListener([&settings = c.settings] { settings.OnMotionClick(); });
        c.settings.m_motionLabel =
            &Label(scene, &panel, "MotionLabel", {110, kLabelY}, kLabelSize, kToggleLabel);
    }
    {
        // Only where the game can vibrate (a phone's browser): PlayerSettings shows it there.
        GameObject& toggle = Rect(scene, &panel, "Vibration", {330, 100}, {kLabelSize.x, 180});
        // Positions here count from the group's centre at y 100, hence the - 100: the button lands
        // at 40 + 100 = 140 and its label at -40 + 100 = 60, level with the other toggles. One
        // group lets button and label be shown or hidden together.
        engine::Button& vibration = RoundButton(scene, &toggle, "VibrationButton", {0, kToggleY - 100},
                                                kToggleSize, kCoral, "icon_vibration.svg");
        vibration.AddListener([&settings = c.settings] { settings.OnVibrationClick(); });
        c.settings.m_vibrationLabel =
            &Label(scene, &toggle, "VibrationLabel", {0, kLabelY - 100}, kLabelSize, kToggleLabel);
        c.settings.m_vibrationToggle = &toggle;
    }
    // From y -20 to -120 the panel keeps a row free for the language.
    {
        engine::Button& reset =
            RoundButton(scene, &panel, "ResetCheckpointButton", {-200, -195}, 100, kCoral, "icon_reset.svg");
        reset.AddListener([&misc = c.misc] { misc.ResetCheckpoint(); });
    }
    // The language's row, in the room kept for it between the toggles and the reset.
    BuildLanguageRow(scene, panel, c, {0, -70});
    // Left-aligned from x -140, which is 10 units from the reset button's right edge at -150.
    Label(
        scene, &panel, "ResetLabel", {70, -195}, {420, 50},
        {.key = "settings.reset", .size = 30, .typeface = kDisplay, .hAlign = engine::render::HAlign::Left});
    {
        // A darker green than the palette's, to read on the panel.
        engine::Text& notice = Label(scene, &panel, "ResetNotice", {0, -268}, {800, 44},
                                     {.key = "settings.reset_done",
                                      .size = 28,
                                      .color = kDarkGreen,
                                      .bold = true,
                                      .typeface = kDisplay});
        GameObject& object = notice.gameObject();
        object.AddComponent<DisableThis>();
        auto& animation = object.AddComponent<engine::Animation>();
        // Fades in over 0.2 s, holds until 2.1 s and is gone at 2.5 s, when the event switches the
        // notice off. It starts and ends at alpha 0, so it can be played again without a flash.
        animation.AddClip(AnimationClip("ResetNotice", 2.5f)
                              .Alpha("", {{0, 0}, {0.2f, 1}, {2.1f, 1}, {2.5f, 0}})
                              .Event(2.5f, event_names::kDisableObject));
        object.SetActive(false);
        // Both are handed over because the notice is built switched off: it has to be switched on
        // as well as have its clip played.
        c.misc.m_resetNotice = &object;
        c.misc.m_resetNoticeAnimation = &animation;
    }
    {
        engine::Button& close =
            RoundButton(scene, &panel, "CloseButton", {420, 270}, 80, kCoral, "icon_close.svg");
        close.AddListener([&ui = c.ui] { ui.UIGlobalSettings(false); });
        // BackKey gets the very button the player sees, so the two ways out can share one
        // listener.
        c.back.m_settingsCloseButton = &close;
    }
    // Switching the layer off hides all that was built under it.
    layer.SetActive(false);
}

}  // namespace main_scene
