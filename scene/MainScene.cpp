// "MainScene": the camera, the game's controllers, the main canvas with the menu, the game screen,
// the banners, pop-ups, settings and end screens, the stage-piece template and the level groups.
// The controllers come first; then each screen is built by one function below, one block per
// object, and each block wires every reference to the object it makes, listeners included.
#include "scene/MainScene.h"

#include <array>
#include <future>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "flow/LivesController.h"
#include "flow/MoveProgressBar.h"
#include "levels/LevelGroups.h"
#include "scene/LevelSelectScreen.h"
#include "scene/LevelSprites.h"
#include "scene/PieceTemplate.h"
#include "scene/SceneKit.h"
#include "screens/BackKey.h"
#include "screens/ClipNames.h"
#include "screens/LevelSelect.h"
#include "screens/SceneBehaviours.h"
#include "screens/SoundPlayer.h"
#include "screens/UIController.h"
#include "screens/UIMiscellaneous.h"
#include "staging/LevelsController.h"

using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace scene_kit;

namespace main_scene {

namespace {

// The palette of the art.
constexpr Color kNavy{0.13f, 0.17f, 0.29f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kYellow{1.0f, 0.80f, 0.25f, 1};
constexpr Color kGreen{0.42f, 0.76f, 0.33f, 1};
constexpr Color kCoral{0.97f, 0.45f, 0.40f, 1};
constexpr Color kSky{0.36f, 0.66f, 0.92f, 1};
constexpr Color kDim{0.05f, 0.07f, 0.15f, 0.55f};
constexpr Vec2 kFull{1280, 720};

// The three effects, synthesised once for the whole run, side by side: the start waits only for the
// longest of them, not for all three in turn.
struct SoundClips {
    engine::AudioClip click, error, nextLevel;
};
const SoundClips& Sounds() {
    static const SoundClips clips = [] {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        // A browser build without threads makes them in turn.
        return SoundClips{engine::Synth::MakeButtonClick(), engine::Synth::MakeErrorSound(),
                          engine::Synth::MakeNextLevelSound()};
#else
        auto error = std::async(std::launch::async, engine::Synth::MakeErrorSound);
        auto click = std::async(std::launch::async, engine::Synth::MakeButtonClick);
        engine::AudioClip nextLevel = engine::Synth::MakeNextLevelSound();
        return SoundClips{click.get(), error.get(), std::move(nextLevel)};
#endif
    }();
    return clips;
}

// A full-size layout rectangle: screens and layers.
GameObject& Layer(Scene& scene, GameObject* parent, std::string name) {
    return Rect(scene, parent, std::move(name), {0, 0}, kFull);
}

// The dark veil behind a pop-up: it also keeps taps off the screen below.
void Veil(Scene& scene, GameObject& popUp) {
    AddImage(Rect(scene, &popUp, "Dim", {0, 0}, kFull), {.color = kDim, .catchesHits = true});
}

// A pop-up opens by growing from the middle and closes by shrinking; its veil fades with it.
void PopUpClips(engine::Animation& animation, const char* entry, const char* exit) {
    animation.AddClip(AnimationClip(entry, 0.25f)
                          .Scale("Panel", {{0, {0.6f, 0.6f}, engine::Ease::InOut}, {0.25f, {1, 1}}})
                          .Alpha("Dim", {{0, 0}, {0.2f, kDim.a}}));
    animation.AddClip(AnimationClip(exit, 0.2f)
                          .Scale("Panel", {{0, {1, 1}, engine::Ease::InOut}, {0.2f, {0.6f, 0.6f}}})
                          .Alpha("Dim", {{0, kDim.a}, {0.2f, 0}})
                          .Event(0.2f, event_names::kDisableOnlyThisPopUp));
}

GameObject& Panel(Scene& scene, GameObject& popUp, const std::string& title) {
    GameObject& panel = Rect(scene, &popUp, "Panel", {0, 0}, {760, 480});
    AddImage(panel, {.sprite = Sprite(scene, "panel.svg"), .catchesHits = true});
    Label(scene, &panel, "Title", {0, 190}, {600, 70},
          {.text = title, .size = 44, .color = kNavy, .bold = true});
    return panel;
}

// A pop-up: a veil, a panel with its title, the behaviour that closes it after its exit clip, and
// its clips. It starts closed; the caller fills the panel.
struct PopUpParts {
    GameObject& popUp;
    GameObject& panel;
    engine::Animation& animation;
};
PopUpParts PopUp(Scene& scene, GameObject& layer, std::string name, const std::string& title,
                 const char* entry, const char* exit) {
    GameObject& popUp = Layer(scene, &layer, std::move(name));
    Veil(scene, popUp);
    GameObject& panel = Panel(scene, popUp, title);
    popUp.AddComponent<DisablePopUp>();
    auto& animation = popUp.AddComponent<engine::Animation>();
    PopUpClips(animation, entry, exit);
    popUp.SetActive(false);
    return {popUp, panel, animation};
}

// A banner pops in over the game screen, stays a moment and fades; it switches itself off at the end.
void BannerClip(engine::Animation& animation, const char* name, float length) {
    const float fade = length - 0.2f;
    animation.AddClip(
        AnimationClip(name, length)
            .Scale("", {{0, {0.3f, 0.3f}, engine::Ease::InOut}, {0.2f, {1.08f, 1.08f}}, {0.28f, {1, 1}}})
            .Alpha("", {{0, 1}, {fade, 1}, {length, 0}})
            .Alpha("Caption", {{0, 1}, {fade, 1}, {length, 0}})
            .Event(length, event_names::kDisableObject));
}

struct BannerParts {
    GameObject& banner;
    engine::Animation& animation;
};
// Banners come in over the bottom bar, below the answers' captions, so that they never hide what
// the player is reading or about to tap (the question, the answers, the next level coming in).
constexpr Vec2 kBannerAt{0, -290};
constexpr float kBannerScale = 0.7f;  // of the ribbons' 520 x 200

BannerParts Banner(Scene& scene, GameObject* parent, std::string name, const char* sprite,
                   const std::string& caption, const char* clip, float length) {
    GameObject& banner = Rect(scene, parent, std::move(name), kBannerAt, Vec2{520, 200} * kBannerScale);
    AddImage(banner, {.sprite = Sprite(scene, sprite)});
    GameObject& text =
        Rect(scene, &banner, "Caption", Vec2{0, -18} * kBannerScale, Vec2{400, 70} * kBannerScale);
    AddText(text, {.text = caption, .size = 44 * kBannerScale, .color = kWhite, .bold = true});
    banner.AddComponent<DisableThis>();
    auto& animation = banner.AddComponent<engine::Animation>();
    BannerClip(animation, clip, length);
    banner.SetActive(false);
    return {banner, animation};
}

// ------------------------------------------------------------------ the controllers

// The game's controllers, made before any screen: each screen's blocks wire their objects into them.
struct Controllers {
    GameController& game;
    LevelsController& staging;
    LivesController& lives;
    UIController& ui;
    SoundPlayer& sound;
    UIMiscellaneous& misc;
    LevelSelect& levelSelect;
    BackKey& back;

    level_select_screen::Wiring LevelSelectWiring() const { return {game, ui, sound, levelSelect}; }
};

void BuildCamera(Scene& scene) {
    GameObject& camera = scene.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.transform().localPosition = {0, 0, -10};
    camera.AddComponent<engine::Camera>().background = {0.99f, 0.96f, 0.88f, 1};
}

Controllers BuildControllers(Scene& scene) {
    GameObject& gameObject = scene.CreateObject("GameController");
    gameObject.SetTag("GameController");
    auto& game = gameObject.AddComponent<GameController>();
    auto& staging = gameObject.AddComponent<LevelsController>();
    auto& lives = gameObject.AddComponent<LivesController>();

    GameObject& uiObject = scene.CreateObject("UIController");
    auto& ui = uiObject.AddComponent<UIController>();
    auto& levelSelect = uiObject.AddComponent<LevelSelect>();
    auto& back = uiObject.AddComponent<BackKey>();

    GameObject& soundObject = scene.CreateObject("SoundPlayer");
    soundObject.AddComponent<engine::AudioSource>();
    auto& sound = soundObject.AddComponent<SoundPlayer>();
    auto& misc = soundObject.AddComponent<UIMiscellaneous>();

    game.m_livesController = &lives;
    game.m_uiController = &ui;
    game.m_soundPlayer = &sound;
    game.m_levelsController = &staging;

    staging.m_gameController = &game;
    staging.m_answers = &game.m_answers;
    staging.m_uiController = &ui;
    staging.m_prefab = &PieceTemplate();
    staging.m_sprites = level_sprites::Load(scene);

    lives.m_uiController = &ui;

    ui.m_gameController = &game;
    ui.m_levelsController = &staging;

    sound.buttonClick = &Sounds().click;
    sound.errorSound = &Sounds().error;
    sound.nextLevelSound = &Sounds().nextLevel;
    sound.toggleOn = Sprite(scene, "icon_sound_on.svg");
    sound.toggleOff = Sprite(scene, "icon_sound_off.svg");
    misc.m_soundPlayer = &sound;
    back.m_uiController = &ui;
    back.m_gameController = &game;
    back.m_levelSelect = &levelSelect;
    return {game, staging, lives, ui, sound, misc, levelSelect, back};
}

void BuildEventSystem(Scene& scene, const Controllers& c) {
    GameObject& eventSystem = scene.CreateObject("EventSystem");
    eventSystem.AddComponent<engine::EventSystem>();
    c.ui.m_eventSystem = &eventSystem;
}

// ------------------------------------------------------------------ the screens

GameObject& BuildCanvas(Scene& scene) {
    GameObject& canvas = Layer(scene, nullptr, "MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.AddComponent<engine::Canvas>();
    // The menu's landscape stays behind every screen; the game screen covers it with its own.
    AddImage(Rect(scene, &canvas, "MenuBackground", {0, 0}, kFull), {.sprite = Sprite(scene, "bg_menu.svg")});
    return canvas;
}

void BuildMainMenu(Scene& scene, GameObject& canvas, const Controllers& c) {
    GameObject& menu = Layer(scene, &canvas, "MainMenu");
    c.ui.m_mainMenu = &menu;

    {
        GameObject& logo = Rect(scene, &menu, "Logo", {0, 160}, {700, 320});
        AddImage(Rect(scene, &logo, "Mascot", {0, 50}, {300, 214}),
                 {.sprite = Sprite(scene, "mascot.svg"), .preserveAspect = true});
        Label(scene, &logo, "Title", {0, -95}, {700, 90},
              {.text = "Snailbrain", .size = 76, .color = kNavy, .bold = true});
        auto& animation = logo.AddComponent<engine::Animation>();
        animation.AddClip(
            AnimationClip(clip_names::kLogoMainEntry, 0.7f)
                .Scale("", {{0, {0.2f, 0.2f}, engine::Ease::InOut}, {0.5f, {1.06f, 1.06f}}, {0.7f, {1, 1}}}));
        animation.AddClip(AnimationClip(clip_names::kLogoNormalEntry, 0.4f)
                              .Scale("", {{0, {0.6f, 0.6f}, engine::Ease::InOut}, {0.4f, {1, 1}}}));
        animation.AddClip(AnimationClip(clip_names::kLogoNormalExit, 0.3f)
                              .Scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.3f, {0, 0}}}));
        c.ui.m_menuLogoAnimator = &animation;
    }

    GameObject& buttons = Rect(scene, &menu, "MenuButtons", {0, -150}, {1280, 300});
    GameObject& play = Rect(scene, &buttons, "PlayButton", {0, 40}, {420, 110});
    {
        AddImage(play, {.sprite = Sprite(scene, "button_wide.svg"), .color = kGreen, .catchesHits = true});
        Caption(scene, play, {.text = "Play", .size = 48, .color = kWhite, .bold = true});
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
        auto slideIn = [](const char* name, float length) {
            return AnimationClip(name, length)
                .AnchoredPosition("", {{0, {0, -560}, engine::Ease::InOut}, {length, {0, -150}}});
        };
        animation.AddClip(slideIn(clip_names::kButtonsMainEntry, 0.7f));
        animation.AddClip(slideIn(clip_names::kButtonsNormalEntry, 0.4f));
        animation.AddClip(AnimationClip(clip_names::kButtonsNormalExit, 0.3f)
                              .AnchoredPosition("", {{0, {0, -150}, engine::Ease::InOut}, {0.3f, {0, -560}}})
                              .Event(0.3f, event_names::kDisableObjectParent));
        c.ui.m_menuButtonsAnimator = &animation;
    }
    menu.SetActive(false);
}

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
        auto in = [](const char* name, float length) {
            return AnimationClip(name, length)
                .AnchoredPosition("BorderTop", {{0, {0, 420}, engine::Ease::InOut}, {length, {0, 315}}})
                .AnchoredPosition("BorderBottom", {{0, {0, -420}, engine::Ease::InOut}, {length, {0, -315}}});
        };
        animation.AddClip(in(clip_names::kBordersMainEntry, 0.6f));
        animation.AddClip(in(clip_names::kBordersEntry, 0.3f));
        animation.AddClip(
            AnimationClip(clip_names::kBordersExit, 0.3f)
                .AnchoredPosition("BorderTop", {{0, {0, 315}, engine::Ease::InOut}, {0.3f, {0, 420}}})
                .AnchoredPosition("BorderBottom", {{0, {0, -315}, engine::Ease::InOut}, {0.3f, {0, -420}}})
                .Event(0.3f, event_names::kDisableObject));
        c.ui.m_mainBordersAnimator = &animation;
    }
    borders.SetActive(false);
}

// The top bar: pause, the level number in its border, the progress bar with its snail, the lives.
void BuildTopBar(Scene& scene, GameObject& game, const Controllers& c) {
    GameObject& top = Rect(scene, &game, "TopContainer", {0, 300}, {1280, 110});
    c.staging._topContainer = &top;
    {
        engine::Button& pause =
            RoundButton(scene, &top, "PauseHomeButton", {-570, 0}, 92, kYellow, "icon_pause.svg");
        pause.AddListener([&ui = c.ui] { ui.UIPopUpPause(true); });
        c.staging.m_pauseHomeButton = &pause;
        c.back.m_pauseButton = &pause;
    }
    GameObject& number = Rect(scene, &top, "NumberContainer", {-452, 0}, {104, 104});
    c.staging._numberContainer = &number;
    {
        GameObject& border = Rect(scene, &number, "NumberBorder", {0, 0}, {104, 104});
        c.game.m_questionBorder = &AddImage(border, {.sprite = Sprite(scene, "badge.svg")});
        c.staging._numberBorder = &border;
        // The ring takes the level's colour; the digits, in the same colour, sit on a plain disc
        // so that they read on every level.
        AddImage(Rect(scene, &border, "NumberDisc", {0, 0}, {104, 104}),
                 {.sprite = Sprite(scene, "badge_disc.svg")});
    }
    {
        // Inside the disc; a longer number ("5.5", "?") shrinks to fit it.
        GameObject& digits = Rect(scene, &number, "QuestionNumber", {0, 2}, {58, 44});
        c.game.m_questionNumber = &AddText(digits, {.text = "1", .size = 40, .bold = true, .bestFit = true});
    }
    GameObject& bar = Rect(scene, &top, "ProgressBar", {20, 0}, {600, 30});
    auto& progress = bar.AddComponent<MoveProgressBar>();
    progress.m_gameController = &c.game;
    c.game.m_progressBar = &progress;
    AddImage(Rect(scene, &bar, "ProgressBackground", {0, 0}, {600, 30}),
             {.sprite = Sprite(scene, "bar_back.svg")});
    {
        GameObject& fill = Rect(scene, &bar, "ProgressForeground", {0, 0}, {600, 30});
        progress.m_foregroundImage = &AddImage(fill, {.sprite = Sprite(scene, "bar_fill.svg")});
        progress.m_foregroundImage->SetFillAmount(0);
    }
    {
        GameObject& snail = Rect(scene, &bar, "Snail", {-270, 0}, {72, 52});
        // The snail rides on the bar: its picture sits a little above the marker's centre.
        AddImage(Rect(scene, &snail, "SnailPicture", {0, 16}, {72, 52}),
                 {.sprite = Sprite(scene, "snail.svg")});
        progress.m_snail = snail.GetComponent<engine::RectTransform>();
        c.staging.m_snail = &snail;
    }
    AddImage(Rect(scene, &top, "Heart", {470, 0}, {52, 52}), {.sprite = Sprite(scene, "icon_heart.svg")});
    c.lives.m_livesText =
        &Label(scene, &top, "LivesText", {555, 0}, {120, 60},
               {.text = "999+", .size = 34, .bold = true, .hAlign = engine::render::HAlign::Left});
    {
        auto& animation = top.AddComponent<engine::Animation>();
        animation.AddClip(AnimationClip(clip_names::kTopMainEntry, 0.4f)
                              .AnchoredPosition("", {{0, {0, 430}, engine::Ease::InOut}, {0.4f, {0, 300}}}));
        animation.AddClip(AnimationClip(clip_names::kTopMainExit, 0.3f)
                              .AnchoredPosition("", {{0, {0, 300}, engine::Ease::InOut}, {0.3f, {0, 430}}}));
        animation.AddClip(
            AnimationClip(clip_names::kTopNextEntry, 0.3f)
                .Scale("NumberContainer",
                       {{0, {0, 0}, engine::Ease::InOut}, {0.22f, {1.15f, 1.15f}}, {0.3f, {1, 1}}}));
        animation.AddClip(AnimationClip(clip_names::kTopNextExit, 0.3f)
                              .Scale("NumberContainer", {{0, {1, 1}, engine::Ease::InOut}, {0.3f, {0, 0}}}));
        c.ui.m_gameTopAnimator = &animation;
    }
}

// The answer area: four answer buttons; pictures of trick levels are placed over it.
void BuildAnswers(Scene& scene, GameObject& game, const Controllers& c) {
    GameObject& answers = Rect(scene, &game, "AnswerContainer", {0, -110}, {1100, 380});
    c.staging._answerContainer = &answers;
    constexpr std::array<Vec2, 4> kAnswerAt{Vec2{-262, 78}, Vec2{262, 78}, Vec2{-262, -78}, Vec2{262, -78}};
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject& answer = Rect(scene, &answers, AnswerButtons::kNames[i], kAnswerAt[i], {500, 124});
        c.game.m_answers._answerImage[i] = &AddImage(
            answer, {.sprite = Sprite(scene, "button_wide.svg"), .color = kWhite, .catchesHits = true});
        c.game.m_answers._answerTexts[i] =
            &Caption(scene, answer, {.text = "", .size = 34, .color = kNavy, .bestFit = true});
        c.game.m_answers._answerButton[i] = &AddButton(answer);
        c.game.m_answers._answerObjects[i] = &answer;
        c.game.m_answers._answerTransform[i] = answer.GetComponent<engine::RectTransform>();
    }
    c.game.m_answers.restingFontSize = c.game.m_answers._answerTexts[0]->fontSize;
    {
        auto& animation = answers.AddComponent<engine::Animation>();
        // The answers are the container's first four children. Their clips find them by place, not by
        // name: levels rename the answer objects (that is how an answer reports a trick's code)
        // while these clips play.
        auto showAnswers = [](AnimationClip clip, bool shown) {
            for (const char* slot : {"#0", "#1", "#2", "#3"}) clip.Active(slot, {{0, shown}});
            return clip;
        };
        auto eachAnswer = [](AnimationClip clip, Vec2 from, Vec2 to, float length) {
            for (const char* slot : {"#0", "#1", "#2", "#3"})
                clip.Scale(slot, {{0, from, engine::Ease::InOut}, {length, to}});
            return clip;
        };
        animation.AddClip(
            showAnswers(AnimationClip(clip_names::kAnswerMainEntry, 0.5f)
                            .Scale("", {{0, {0.2f, 0.2f}, engine::Ease::InOut}, {0.5f, {1, 1}}}),
                        true));
        animation.AddClip(AnimationClip(clip_names::kAnswerMainExit, 0.3f)
                              .Scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.3f, {0, 0}}}));
        // After a picture level the area itself is back to full size, as the printed answers grow in.
        animation.AddClip(
            showAnswers(eachAnswer(AnimationClip(clip_names::kAnswerNextEntry, 0.3f).Scale("", {{0, {1, 1}}}),
                                   {0, 0}, {1, 1}, 0.3f),
                        true));
        animation.AddClip(eachAnswer(AnimationClip(clip_names::kAnswerNextExit, 0.3f), {1, 1}, {0, 0}, 0.3f));
        // Picture levels: the printed answers make way for the level's own pictures and scene.
        animation.AddClip(
            showAnswers(AnimationClip(clip_names::kImageNextEntry, 0.3f)
                            .Scale("", {{0, {0.8f, 0.8f}, engine::Ease::InOut}, {0.3f, {1, 1}}}),
                        false));
        animation.AddClip(AnimationClip(clip_names::kImageNextExit, 0.3f)
                              .Scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.3f, {0.8f, 0.8f}}})
                              .Event(0.3f, event_names::kDisableActiveChildren));
        c.ui.m_gameButtonsAnimator = &animation;
    }
    // The end of clip_names::kImageNextExit switches the level group on screen off (LevelsContainer wires
    // it).
    answers.AddComponent<DisableLevelsAnimation>();
}

void BuildGameScreen(Scene& scene, GameObject& canvas, const Controllers& c) {
    GameObject& game = Layer(scene, &canvas, "GameMenu");
    c.ui.m_gameMenu = &game;
    AddImage(Rect(scene, &game, "GameBackground", {0, 0}, kFull), {.sprite = Sprite(scene, "bg_game.svg")});

    BuildTopBar(scene, game, c);
    {
        GameObject& question = Rect(scene, &game, "Question", {0, 165}, {1140, 170});
        c.game._question = &AddText(question, {.text = "", .size = 40, .color = kNavy});
        c.staging.m_questionText = question.GetComponent<engine::RectTransform>();
    }
    BuildAnswers(scene, game, c);
    {
        // Only level 28 shows this text.
        GameObject& azules = Rect(scene, &game, "AzulesText", {0, -110}, {900, 120});
        AddText(azules, {.text = "", .size = 56, .color = kSky, .bold = true});
        azules.SetActive(false);
        c.staging.m_azulesText = &azules;
    }
    {
        GameObject& bottom = Rect(scene, &game, "BottomBar", {0, -315}, {1280, 90});
        engine::Button& hint =
            RoundButton(scene, &bottom, "HintButton", {570, 8}, 92, kYellow, "icon_hint.svg");
        hint.AddListener([&game = c.game] { game.SeeHint(); });
        bottom.AddComponent<DisableThis>();  // the exit clip's end switches the game screen off
        auto& animation = bottom.AddComponent<engine::Animation>();
        animation.AddClip(
            AnimationClip(clip_names::kBotMainEntry, 0.4f)
                .AnchoredPosition("", {{0, {0, -430}, engine::Ease::InOut}, {0.4f, {0, -315}}}));
        animation.AddClip(AnimationClip(clip_names::kBotMainExit, 0.3f)
                              .AnchoredPosition("", {{0, {0, -315}, engine::Ease::InOut}, {0.3f, {0, -430}}})
                              .Event(0.3f, event_names::kDisableObjectParent));
        animation.AddClip(AnimationClip(clip_names::kBotLostLife, 0.4f)
                              .AnchoredPosition("", {{0, {0, -315}},
                                                     {0.08f, {-14, -315}},
                                                     {0.16f, {14, -315}},
                                                     {0.24f, {-9, -315}},
                                                     {0.32f, {6, -315}},
                                                     {0.4f, {0, -315}}}));
        c.ui.m_gameBotAnimator = &animation;
    }
    game.SetActive(false);
}

GameObject& BuildOverlay(Scene& scene, GameObject& canvas) {
    GameObject& overlay = Layer(scene, &canvas, "Overlay");
    auto& layerCanvas = overlay.AddComponent<engine::Canvas>();
    layerCanvas.overrideSorting = true;
    layerCanvas.sortingOrder = 100;  // above the level scenes
    return overlay;
}

void BuildBanners(Scene& scene, GameObject& overlay, const Controllers& c) {
    {
        const BannerParts win = Banner(scene, &overlay, "WinLevel", "banner_win.svg", "Well done!",
                                       clip_names::kWinLevelEntry, 0.7f);
        c.ui.m_winLevel = &win.banner;
        c.ui.m_winLevelAnimator = &win.animation;
    }
    {
        const BannerParts life =
            Banner(scene, &overlay, "LostLife", "banner_life.svg", "Oops!", clip_names::kLostLifeEntry, 0.7f);
        c.ui.m_lostLife = &life.banner;
        c.ui.m_lostLifeAnimator = &life.animation;
    }
    {
        const BannerParts checkpoint = Banner(scene, &overlay, "CheckPoint", "banner_checkpoint.svg",
                                              "Checkpoint!", clip_names::kCheckpointEntry, 1.6f);
        c.ui.m_checkPoint = &checkpoint.banner;
        c.ui.m_checkPointAnimator = &checkpoint.animation;
        c.staging.m_checkpoint = &checkpoint.banner;
    }
}

// Leaving a game for the main menu, from the pause pop-up or the victory screen.
void LeaveGame(UIController& ui, GameController& game) {
    game.ResetGame(false);
    ui.UIGame(false);
    ui.UIMainMenu(true);
    ui.UIBorders(true);
}

void BuildEndScreens(Scene& scene, GameObject& overlay, const Controllers& c) {
    {
        GameObject& over = Layer(scene, &overlay, "GameOver");
        c.ui.m_gameOver = &over;
        AddImage(Rect(scene, &over, "Dim", {0, 0}, kFull),
                 {.color = {0.05f, 0.07f, 0.15f, 0.92f}, .catchesHits = true});
        AddImage(Rect(scene, &over, "Picture", {0, 70}, {360, 260}),
                 {.sprite = Sprite(scene, "gameover.svg")});
        Label(scene, &over, "Title", {0, -110}, {900, 90},
              {.text = "Game over", .size = 68, .color = kWhite, .bold = true});
        Label(scene, &over, "Subtitle", {0, -175}, {900, 60},
              {.text = "No lives left... or are there?", .size = 32, .color = kWhite});
        over.AddComponent<DisableThis>();
        auto& animation = over.AddComponent<engine::Animation>();
        animation.AddClip(AnimationClip(clip_names::kGameOverEntry, 0.4f)
                              .Alpha("Dim", {{0, 0}, {0.3f, 0.92f}})
                              .Scale("Picture", {{0, {0.4f, 0.4f}, engine::Ease::InOut}, {0.4f, {1, 1}}}));
        animation.AddClip(AnimationClip(clip_names::kGameOverExit, 0.3f)
                              .Alpha("Dim", {{0, 0.92f}, {0.3f, 0}})
                              .Scale("Picture", {{0, {1, 1}}, {0.3f, {0, 0}}})
                              .Event(0.3f, event_names::kDisableObject));
        c.ui.m_gameOverAnimator = &animation;
        over.SetActive(false);
    }
    {
        GameObject& victory = Layer(scene, &overlay, "VictoryMenu");
        c.ui.m_victoryMenu = &victory;
        AddImage(Rect(scene, &victory, "Dim", {0, 0}, kFull),
                 {.color = {0.08f, 0.12f, 0.27f, 0.92f}, .catchesHits = true});
        AddImage(Rect(scene, &victory, "Trophy", {0, 110}, {300, 300}),
                 {.sprite = Sprite(scene, "trophy.svg")});
        Label(scene, &victory, "Title", {0, -85}, {1000, 90},
              {.text = "You did it!", .size = 68, .color = kYellow, .bold = true});
        Label(scene, &victory, "Subtitle", {0, -150}, {1000, 60},
              {.text = "Every level solved. That brain is no snail!", .size = 32, .color = kWhite});
        {
            engine::Button& home =
                RoundButton(scene, &victory, "HomeButton", {0, -255}, 100, kYellow, "icon_home.svg");
            home.AddListener([&ui = c.ui, &game = c.game] {
                ui.UIVictory(false);
                LeaveGame(ui, game);
            });
            c.back.m_victoryHomeButton = &home;
        }
        victory.AddComponent<DisableThis>();
        auto& ending = victory.AddComponent<VictoryAnimation>();
        auto& animation = victory.AddComponent<engine::Animation>();
        ending.victoryAnimations = &animation;
        // The words and the home button come in with the dim, never over the last level's answers.
        animation.AddClip(
            AnimationClip(clip_names::kVictoryEntry, 0.8f)
                .Alpha("Dim", {{0, 0}, {0.4f, 0.92f}})
                .Scale("Trophy", {{0, {0, 0}, engine::Ease::InOut}, {0.6f, {1.1f, 1.1f}}, {0.8f, {1, 1}}})
                .Alpha("Title", {{0, 0}, {0.3f, 0}, {0.6f, 1}})
                .Alpha("Subtitle", {{0, 0}, {0.4f, 0}, {0.7f, 1}})
                .Scale("HomeButton", {{0, {0, 0}}, {0.5f, {0, 0}, engine::Ease::InOut}, {0.8f, {1, 1}}})
                .Event(0.8f, event_names::kOnVictoryEnd));
        animation.AddClip(AnimationClip("victoryIdle", 2.0f, engine::WrapMode::Loop)
                              .Rotation("Trophy", {{0, 0, engine::Ease::InOut},
                                                   {0.5f, 4, engine::Ease::InOut},
                                                   {1.5f, -4, engine::Ease::InOut},
                                                   {2.0f, 0}}));
        animation.AddClip(AnimationClip(clip_names::kVictoryExit, 0.3f)
                              .Alpha("Dim", {{0, 0.92f}, {0.3f, 0}})
                              .Scale("Trophy", {{0, {1, 1}}, {0.3f, {0, 0}}})
                              .Event(0.3f, event_names::kDisableObject));
        c.ui.m_victoryMenuAnimator = &animation;
        victory.SetActive(false);
    }
}

void BuildPopUps(Scene& scene, GameObject& overlay, const Controllers& c) {
    GameObject& layer = Layer(scene, &overlay, "PopUpParent");
    c.ui.m_popUpParent = &layer;
    {
        const PopUpParts pause =
            PopUp(scene, layer, "PausePopUp", "Paused", clip_names::kPopUpEntry, clip_names::kPopUpExit);
        c.ui.m_pausePopUp = &pause.popUp;
        c.ui.m_pausePopUpAnimator = &pause.animation;
        {
            engine::Button& resume =
                RoundButton(scene, &pause.panel, "ResumeButton", {-130, -20}, 130, kGreen, "icon_play.svg");
            resume.AddListener([&ui = c.ui] { ui.UIPopUpPause(false); });
            c.back.m_resumeButton = &resume;
        }
        {
            engine::Button& home =
                RoundButton(scene, &pause.panel, "HomeButton", {130, -20}, 130, kYellow, "icon_home.svg");
            home.AddListener([&ui = c.ui, &game = c.game] {
                ui.UIPopUpPause(false);
                LeaveGame(ui, game);
            });
        }
        Label(scene, &pause.panel, "ResumeLabel", {-130, -120}, {240, 50}, {.text = "Resume", .size = 30});
        Label(scene, &pause.panel, "HomeLabel", {130, -120}, {240, 50}, {.text = "Menu", .size = 30});
    }
    {
        const PopUpParts hint =
            PopUp(scene, layer, "HintPopUp", "Hint", clip_names::kPopUpEntry, clip_names::kPopUpExit);
        c.ui.m_hintPopUp = &hint.popUp;
        c.ui.m_hintPopUpAnimator = &hint.animation;
        {
            GameObject& solution = Rect(scene, &hint.panel, "SolutionText", {0, -20}, {660, 300});
            c.game._helpAnswerText = &AddText(solution, {.text = "", .size = 32, .color = kNavy});
            c.staging.m_solutionText = &solution;
        }
        {
            engine::Button& close =
                RoundButton(scene, &hint.panel, "CloseButton", {335, 195}, 80, kCoral, "icon_close.svg");
            close.AddListener([&ui = c.ui] { ui.UIPopUpSolution(false); });
            c.back.m_hintCloseButton = &close;
        }
    }
    layer.SetActive(false);
}

void BuildSettings(Scene& scene, GameObject& overlay, const Controllers& c) {
    GameObject& layer = Layer(scene, &overlay, "GlobalParent");
    c.ui.m_globalParent = &layer;
    const PopUpParts settings =
        PopUp(scene, layer, "SettingsGlobal", "Settings", clip_names::kGlobalEntry, clip_names::kGlobalExit);
    c.ui.m_settingsGlobal = &settings.popUp;
    c.ui.m_settingsGlobalAnimator = &settings.animation;
    GameObject& panel = settings.panel;
    {
        engine::Button& sound =
            RoundButton(scene, &panel, "SoundButton", {-150, -10}, 130, kSky, "icon_sound_on.svg");
        sound.AddListener([&player = c.sound] { player.OnSoundButtonClick(false); });
        c.sound.m_soundImage = sound.gameObject().Child("Icon")->GetComponent<engine::Image>();
    }
    {
        engine::Button& reset =
            RoundButton(scene, &panel, "ResetCheckpointButton", {150, -10}, 130, kCoral, "icon_reset.svg");
        reset.AddListener([&misc = c.misc] { misc.ResetCheckpoint(); });
    }
    Label(scene, &panel, "SoundLabel", {-150, -115}, {300, 50}, {.text = "Sound", .size = 30});
    Label(scene, &panel, "ResetLabel", {150, -115}, {300, 50}, {.text = "Start from level 1", .size = 30});
    {
        engine::Text& notice =
            Label(scene, &panel, "ResetNotice", {0, -185}, {660, 50},
                  {.text = "Done! New games start at level 1.", .size = 28, .color = kGreen, .bold = true});
        GameObject& object = notice.gameObject();
        object.AddComponent<DisableThis>();
        auto& animation = object.AddComponent<engine::Animation>();
        animation.AddClip(AnimationClip("ResetNotice", 2.5f)
                              .Alpha("", {{0, 0}, {0.2f, 1}, {2.1f, 1}, {2.5f, 0}})
                              .Event(2.5f, event_names::kDisableObject));
        object.SetActive(false);
        c.misc.m_resetNotice = &object;
        c.misc.m_resetNoticeAnimation = &animation;
    }
    {
        engine::Button& close =
            RoundButton(scene, &panel, "CloseButton", {335, 195}, 80, kCoral, "icon_close.svg");
        close.AddListener([&ui = c.ui] { ui.UIGlobalSettings(false); });
        c.back.m_settingsCloseButton = &close;
    }
    layer.SetActive(false);
}

// ------------------------------------------------------------------ the level groups

// One object per row of the level-group table, "Level" + its level number, in index order; each
// row's function builds its scene under it. Groups stay off until level staging switches one on.
void BuildLevelGroups(Scene& scene, const Controllers& c) {
    GameObject& container = scene.CreateObject("LevelsContainer");
    c.staging._answerContainer->GetComponent<DisableLevelsAnimation>()->m_levelsTransform = &container;
    c.staging._levelsContainer.assign(level_groups::kGroups.size(), nullptr);
    for (const level_groups::LevelGroup& row : level_groups::kGroups) {
        GameObject& group = scene.CreateObject("Level" + std::to_string(row.levelNumber), &container);
        row.build({.scene = scene, .group = group, .gameController = c.game});
        group.SetActive(false);
        c.staging._levelsContainer.at(row.index) = &group;
    }
}

// ------------------------------------------------------------------ the whole scene

void Build(Scene& scene) {
    BuildCamera(scene);
    const Controllers c = BuildControllers(scene);
    BuildEventSystem(scene, c);
    GameObject& canvas = BuildCanvas(scene);
    BuildGameScreen(scene, canvas, c);
    BuildMainMenu(scene, canvas, c);
    level_select_screen::Build(scene, canvas, c.LevelSelectWiring());
    BuildBorders(scene, canvas, c);
    GameObject& overlay = BuildOverlay(scene, canvas);
    BuildBanners(scene, overlay, c);
    BuildEndScreens(scene, overlay, c);
    BuildPopUps(scene, overlay, c);
    BuildSettings(scene, overlay, c);
    BuildLevelGroups(scene, c);
}

}  // namespace

void Register(engine::Scene& scene) { scene.RegisterScene(kName, Build); }

}  // namespace main_scene
