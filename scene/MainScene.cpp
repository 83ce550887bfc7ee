// "MainScene": the camera, the game's controllers, the main canvas with the menu, the game screen,
// the banners, pop-ups, settings and end screens, the stage-piece template and the level groups.
// Each screen is built by one function below, one block per object; the wiring of every reference
// between controllers and objects comes last.
#include "scene/MainScene.h"

#include <array>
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
#include "scene/LevelSprites.h"
#include "scene/PieceTemplate.h"
#include "scene/SceneKit.h"
#include "screens/SceneBehaviours.h"
#include "screens/SoundPlayer.h"
#include "screens/UIController.h"
#include "screens/UIMiscellaneous.h"
#include "staging/LevelGroups.h"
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


// What the builders hand to the wiring at the end.
struct Refs {
    GameObject* eventSystem = nullptr;
    GameObject* mainBorders = nullptr;
    GameObject* mainMenu = nullptr;
    engine::Animation *bordersAnimation = nullptr, *logoAnimation = nullptr, *menuButtonsAnimation = nullptr;
    engine::Button *playButton = nullptr, *settingsButton = nullptr, *rateButton = nullptr, *moreGamesButton = nullptr;

    GameObject* gameMenu = nullptr;
    GameObject *topContainer = nullptr, *numberContainer = nullptr, *numberBorder = nullptr;
    engine::Animation *topAnimation = nullptr, *bottomAnimation = nullptr, *answersAnimation = nullptr;
    engine::Button *pauseHomeButton = nullptr, *hintButton = nullptr;
    engine::Image* numberBorderImage = nullptr;
    engine::Text *questionNumber = nullptr, *livesText = nullptr, *question = nullptr;
    engine::Image* progressForeground = nullptr;
    GameObject* progressBar = nullptr;
    GameObject* snail = nullptr;
    GameObject* answerContainer = nullptr;
    std::array<GameObject*, 4> answers{};
    GameObject* azulesText = nullptr;

    GameObject *winLevel = nullptr, *lostLife = nullptr, *checkPoint = nullptr;
    engine::Animation *winAnimation = nullptr, *lifeAnimation = nullptr, *checkpointAnimation = nullptr;
    GameObject *gameOver = nullptr, *victoryMenu = nullptr;
    engine::Animation *gameOverAnimation = nullptr, *victoryAnimation = nullptr;
    engine::Button* victoryHomeButton = nullptr;

    GameObject *popUpParent = nullptr, *pausePopUp = nullptr, *hintPopUp = nullptr;
    engine::Animation *pauseAnimation = nullptr, *hintAnimation = nullptr;
    engine::Button *resumeButton = nullptr, *pauseHomeButtonInPopUp = nullptr, *hintCloseButton = nullptr;
    GameObject* solutionText = nullptr;

    GameObject *globalParent = nullptr, *settingsGlobal = nullptr;
    engine::Animation* settingsAnimation = nullptr;
    engine::Button *soundButton = nullptr, *resetCheckpointButton = nullptr, *settingsCloseButton = nullptr;
    engine::Image* soundIcon = nullptr;

    GameObject* levelsContainer = nullptr;
    std::vector<GameObject*> levelGroups;
};

// The three effects, synthesised once for the whole run.
struct SoundClips {
    engine::AudioClip click = engine::Synth::MakeButtonClick();
    engine::AudioClip error = engine::Synth::MakeErrorSound();
    engine::AudioClip nextLevel = engine::Synth::MakeNextLevelSound();
};
const SoundClips& Sounds() {
    static const SoundClips clips;
    return clips;
}

const engine::render::Sprite* Sprite(Scene& scene, const char* file) {
    return scene.GetService<engine::SpriteLibrary>()->Get(std::string("sprites/") + file);
}

// A full-size layout rectangle: screens and layers.
GameObject& Layer(Scene& scene, GameObject* parent, std::string name) {
    return Rect(scene, parent, std::move(name), {0, 0}, kFull);
}

// A button shrinks a little while pressed and springs back when let go.
void PressAnimation(GameObject& object, float pressedScale) {
    auto& press = object.AddComponent<engine::Animation>();
    press.AddClip(AnimationClip("ButtonUp", 0.12f).Scale("", {{0, {pressedScale, pressedScale}}, {0.12f, {1, 1}}}));
    press.AddClip(AnimationClip("ButtonDown", 0.08f).Scale("", {{0, {1, 1}}, {0.08f, {pressedScale, pressedScale}}}));
    object.AddComponent<PlayButtonAnimation>();
}

// A round button: a tinted base with an icon on it. It shrinks a little while pressed.
engine::Button& RoundButton(Scene& scene, GameObject* parent, std::string name, Vec2 at, float size, Color color,
                            const char* icon) {
    GameObject& object = Rect(scene, parent, std::move(name), at, {size, size});
    AddImage(object, {.sprite = Sprite(scene, "button_round.svg"), .color = color, .catchesHits = true});
    GameObject& iconObject = Rect(scene, &object, "Icon", {0, 0}, {size * 0.6f, size * 0.6f});
    AddImage(iconObject, {.sprite = Sprite(scene, icon), .preserveAspect = true});
    engine::Button& button = AddButton(object);
    PressAnimation(object, 0.9f);
    return button;
}

// A label under or beside a control.
engine::Text& Label(Scene& scene, GameObject* parent, std::string name, Vec2 at, Vec2 size, TextSpec spec) {
    GameObject& object = Rect(scene, parent, std::move(name), at, size);
    return AddText(object, spec);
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
                          .Event(0.2f, "DisableOnlyThisPopUp"));
}

GameObject& Panel(Scene& scene, GameObject& popUp, const std::string& title) {
    GameObject& panel = Rect(scene, &popUp, "Panel", {0, 0}, {760, 480});
    AddImage(panel, {.sprite = Sprite(scene, "panel.svg"), .catchesHits = true});
    Label(scene, &panel, "Title", {0, 190}, {600, 70}, {.text = title, .size = 44, .color = kNavy, .bold = true});
    return panel;
}

// A pop-up: a veil, a panel with its title, the behaviour that closes it after its exit clip, and
// its clips. It starts closed; the caller fills the panel.
struct PopUpParts {
    GameObject& popUp;
    GameObject& panel;
    engine::Animation& animation;
};
PopUpParts PopUp(Scene& scene, GameObject& layer, std::string name, const std::string& title, const char* entry,
                 const char* exit) {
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
    animation.AddClip(AnimationClip(name, length)
                          .Scale("", {{0, {0.3f, 0.3f}, engine::Ease::InOut}, {0.2f, {1.08f, 1.08f}}, {0.28f, {1, 1}}})
                          .Alpha("", {{0, 1}, {fade, 1}, {length, 0}})
                          .Alpha("Caption", {{0, 1}, {fade, 1}, {length, 0}})
                          .Event(length, "DisableObject"));
}

GameObject& Banner(Scene& scene, GameObject* parent, std::string name, Vec2 at, const char* sprite,
                   const std::string& caption, engine::Animation*& animation, const char* clip, float length) {
    GameObject& banner = Rect(scene, parent, std::move(name), at, {520, 200});
    AddImage(banner, {.sprite = Sprite(scene, sprite)});
    GameObject& text = Rect(scene, &banner, "Caption", {0, -18}, {400, 70});
    AddText(text, {.text = caption, .size = 44, .color = kWhite, .bold = true});
    banner.AddComponent<DisableThis>();
    animation = &banner.AddComponent<engine::Animation>();
    BannerClip(*animation, clip, length);
    banner.SetActive(false);
    return banner;
}

// ------------------------------------------------------------------ the screens

void BuildMainMenu(Scene& scene, GameObject& canvas, Refs& r) {
    GameObject& menu = Layer(scene, &canvas, "MainMenu");
    r.mainMenu = &menu;

    GameObject& logo = Rect(scene, &menu, "Logo", {0, 160}, {700, 320});
    AddImage(Rect(scene, &logo, "Mascot", {0, 50}, {300, 214}),
             {.sprite = Sprite(scene, "mascot.svg"), .preserveAspect = true});
    Label(scene, &logo, "Title", {0, -95}, {700, 90}, {.text = "Snailbrain", .size = 76, .color = kNavy, .bold = true});
    r.logoAnimation = &logo.AddComponent<engine::Animation>();
    r.logoAnimation->AddClip(AnimationClip("logoMainEntry", 0.7f).Scale("", {{0, {0.2f, 0.2f}, engine::Ease::InOut},
                                                                             {0.5f, {1.06f, 1.06f}},
                                                                             {0.7f, {1, 1}}}));
    r.logoAnimation->AddClip(
        AnimationClip("logoNormalEntry", 0.4f).Scale("", {{0, {0.6f, 0.6f}, engine::Ease::InOut}, {0.4f, {1, 1}}}));
    r.logoAnimation->AddClip(
        AnimationClip("logoNormalExit", 0.3f).Scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.3f, {0, 0}}}));

    GameObject& buttons = Rect(scene, &menu, "MenuButtons", {0, -150}, {1280, 300});
    {
        GameObject& play = Rect(scene, &buttons, "PlayButton", {0, 40}, {420, 110});
        AddImage(play, {.sprite = Sprite(scene, "button_wide.svg"), .color = kGreen, .catchesHits = true});
        Caption(scene, play, {.text = "Play", .size = 48, .color = kWhite, .bold = true});
        r.playButton = &AddButton(play);
        PressAnimation(play, 0.94f);
    }
    r.settingsButton = &RoundButton(scene, &buttons, "SettingsButton", {-200, -95}, 96, kSky, "icon_settings.svg");
    r.rateButton = &RoundButton(scene, &buttons, "RateButton", {0, -95}, 96, kYellow, "icon_star.svg");
    r.moreGamesButton = &RoundButton(scene, &buttons, "MoreGamesButton", {200, -95}, 96, kCoral, "icon_more.svg");
    buttons.AddComponent<DisableThis>();  // the exit clip's end switches the whole menu off
    r.menuButtonsAnimation = &buttons.AddComponent<engine::Animation>();
    auto slideIn = [](const char* name, float length) {
        return AnimationClip(name, length)
            .AnchoredPosition("", {{0, {0, -560}, engine::Ease::InOut}, {length, {0, -150}}});
    };
    r.menuButtonsAnimation->AddClip(slideIn("ButtonsMainEntry", 0.7f));
    r.menuButtonsAnimation->AddClip(slideIn("ButtonsNormalEntry", 0.4f));
    r.menuButtonsAnimation->AddClip(AnimationClip("ButtonsNormalExit", 0.3f)
                                        .AnchoredPosition("", {{0, {0, -150}, engine::Ease::InOut}, {0.3f, {0, -560}}})
                                        .Event(0.3f, "DisableObjectParent"));
    menu.SetActive(false);
}

void BuildBorders(Scene& scene, GameObject& canvas, Refs& r) {
    GameObject& borders = Layer(scene, &canvas, "MainBorders");
    r.mainBorders = &borders;
    AddImage(Rect(scene, &borders, "BorderTop", {0, 315}, {1280, 90}), {.sprite = Sprite(scene, "border_top.svg")});
    AddImage(Rect(scene, &borders, "BorderBottom", {0, -315}, {1280, 90}),
             {.sprite = Sprite(scene, "border_bottom.svg")});
    borders.AddComponent<DisableThis>();
    r.bordersAnimation = &borders.AddComponent<engine::Animation>();
    auto in = [](const char* name, float length) {
        return AnimationClip(name, length)
            .AnchoredPosition("BorderTop", {{0, {0, 420}, engine::Ease::InOut}, {length, {0, 315}}})
            .AnchoredPosition("BorderBottom", {{0, {0, -420}, engine::Ease::InOut}, {length, {0, -315}}});
    };
    r.bordersAnimation->AddClip(in("BordersMainEntry", 0.6f));
    r.bordersAnimation->AddClip(in("BordersEntry", 0.3f));
    r.bordersAnimation->AddClip(AnimationClip("BordersExit", 0.3f)
                                    .AnchoredPosition("BorderTop", {{0, {0, 315}, engine::Ease::InOut}, {0.3f, {0, 420}}})
                                    .AnchoredPosition("BorderBottom", {{0, {0, -315}, engine::Ease::InOut}, {0.3f, {0, -420}}})
                                    .Event(0.3f, "DisableObject"));
    borders.SetActive(false);
}

void BuildGameScreen(Scene& scene, GameObject& canvas, Refs& r) {
    GameObject& game = Layer(scene, &canvas, "GameMenu");
    r.gameMenu = &game;
    AddImage(Rect(scene, &game, "GameBackground", {0, 0}, kFull), {.sprite = Sprite(scene, "bg_game.svg")});

    // The top bar: pause/home, the level number in its border, the progress bar with its snail, lives.
    GameObject& top = Rect(scene, &game, "TopContainer", {0, 300}, {1280, 110});
    r.topContainer = &top;
    r.pauseHomeButton = &RoundButton(scene, &top, "PauseHomeButton", {-570, 0}, 92, kYellow, "icon_pause.svg");
    GameObject& number = Rect(scene, &top, "NumberContainer", {-452, 0}, {104, 104});
    r.numberContainer = &number;
    {
        GameObject& border = Rect(scene, &number, "NumberBorder", {0, 0}, {104, 104});
        r.numberBorder = &border;
        r.numberBorderImage = &AddImage(border, {.sprite = Sprite(scene, "badge.svg")});
        GameObject& digits = Rect(scene, &number, "QuestionNumber", {0, 0}, {90, 60});
        r.questionNumber = &AddText(digits, {.text = "1", .size = 40, .bold = true});
    }
    GameObject& bar = Rect(scene, &top, "ProgressBar", {20, 0}, {600, 30});
    r.progressBar = &bar;
    {
        AddImage(Rect(scene, &bar, "ProgressBackground", {0, 0}, {600, 30}), {.sprite = Sprite(scene, "bar_back.svg")});
        GameObject& fill = Rect(scene, &bar, "ProgressForeground", {0, 0}, {600, 30});
        r.progressForeground = &AddImage(fill, {.sprite = Sprite(scene, "bar_fill.svg")});
        r.progressForeground->SetFillAmount(0);
        GameObject& snail = Rect(scene, &bar, "Snail", {-270, 0}, {72, 52});
        r.snail = &snail;
        // The snail rides on the bar: its picture sits a little above the marker's centre.
        AddImage(Rect(scene, &snail, "SnailPicture", {0, 16}, {72, 52}), {.sprite = Sprite(scene, "snail.svg")});
    }
    AddImage(Rect(scene, &top, "Heart", {470, 0}, {52, 52}), {.sprite = Sprite(scene, "icon_heart.svg")});
    r.livesText = &Label(scene, &top, "LivesText", {555, 0}, {120, 60},
                         {.text = "999+", .size = 34, .bold = true, .hAlign = engine::render::HAlign::Left});
    r.topAnimation = &top.AddComponent<engine::Animation>();
    r.topAnimation->AddClip(AnimationClip("topMainEntry", 0.4f).AnchoredPosition("", {{0, {0, 430}, engine::Ease::InOut}, {0.4f, {0, 300}}}));
    r.topAnimation->AddClip(AnimationClip("topMainExit", 0.3f).AnchoredPosition("", {{0, {0, 300}, engine::Ease::InOut}, {0.3f, {0, 430}}}));
    r.topAnimation->AddClip(AnimationClip("topNextEntry", 0.3f).Scale("NumberContainer", {{0, {0, 0}, engine::Ease::InOut}, {0.22f, {1.15f, 1.15f}}, {0.3f, {1, 1}}}));
    r.topAnimation->AddClip(AnimationClip("topNextExit", 0.3f).Scale("NumberContainer", {{0, {1, 1}, engine::Ease::InOut}, {0.3f, {0, 0}}}));

    GameObject& question = Rect(scene, &game, "Question", {0, 165}, {1140, 170});
    r.question = &AddText(question, {.text = "", .size = 40, .color = kNavy});

    // The answer area: four answer buttons; pictures of trick levels are placed over it.
    GameObject& answers = Rect(scene, &game, "AnswerContainer", {0, -110}, {1100, 380});
    r.answerContainer = &answers;
    constexpr std::array<Vec2, 4> kAnswerAt{Vec2{-262, 78}, Vec2{262, 78}, Vec2{-262, -78}, Vec2{262, -78}};
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject& answer = Rect(scene, &answers, GameController::kAnswerNames[i], kAnswerAt[i], {500, 124});
        AddImage(answer, {.sprite = Sprite(scene, "button_wide.svg"), .color = kWhite, .catchesHits = true});
        Caption(scene, answer, {.text = "", .size = 34, .color = kNavy, .bestFit = true});
        AddButton(answer);
        r.answers[i] = &answer;
    }
    r.answersAnimation = &answers.AddComponent<engine::Animation>();
    {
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
        r.answersAnimation->AddClip(showAnswers(
            AnimationClip("answerMainEntry", 0.5f).Scale("", {{0, {0.2f, 0.2f}, engine::Ease::InOut}, {0.5f, {1, 1}}}), true));
        r.answersAnimation->AddClip(
            AnimationClip("answerMainExit", 0.3f).Scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.3f, {0, 0}}}));
        r.answersAnimation->AddClip(
            showAnswers(eachAnswer(AnimationClip("answerNextEntry", 0.3f), {0, 0}, {1, 1}, 0.3f), true));
        r.answersAnimation->AddClip(eachAnswer(AnimationClip("answerNextExit", 0.3f), {1, 1}, {0, 0}, 0.3f));
        // Picture levels: the printed answers make way for the level's own pictures and scene.
        r.answersAnimation->AddClip(
            showAnswers(AnimationClip("imageNextEntry", 0.3f).Scale("", {{0, {0.8f, 0.8f}, engine::Ease::InOut}, {0.3f, {1, 1}}}), false));
        r.answersAnimation->AddClip(AnimationClip("imageNextExit", 0.3f)
                                        .Scale("", {{0, {1, 1}, engine::Ease::InOut}, {0.3f, {0.8f, 0.8f}}})
                                        .Event(0.3f, "DisableActiveChildren"));
    }
    // Only level 28 shows this text.
    GameObject& azules = Rect(scene, &game, "AzulesText", {0, -110}, {900, 120});
    AddText(azules, {.text = "", .size = 56, .color = kSky, .bold = true});
    azules.SetActive(false);
    r.azulesText = &azules;

    GameObject& bottom = Rect(scene, &game, "BottomBar", {0, -315}, {1280, 90});
    r.hintButton = &RoundButton(scene, &bottom, "HintButton", {570, 0}, 92, kYellow, "icon_hint.svg");
    bottom.AddComponent<DisableThis>();  // the exit clip's end switches the game screen off
    r.bottomAnimation = &bottom.AddComponent<engine::Animation>();
    r.bottomAnimation->AddClip(AnimationClip("botMainEntry", 0.4f).AnchoredPosition("", {{0, {0, -430}, engine::Ease::InOut}, {0.4f, {0, -315}}}));
    r.bottomAnimation->AddClip(AnimationClip("botMainExit", 0.3f)
                                   .AnchoredPosition("", {{0, {0, -315}, engine::Ease::InOut}, {0.3f, {0, -430}}})
                                   .Event(0.3f, "DisableObjectParent"));
    r.bottomAnimation->AddClip(AnimationClip("botLostLife", 0.4f)
                                   .AnchoredPosition("", {{0, {0, -315}}, {0.08f, {-14, -315}}, {0.16f, {14, -315}},
                                                          {0.24f, {-9, -315}}, {0.32f, {6, -315}}, {0.4f, {0, -315}}}));
    game.SetActive(false);
}

void BuildBanners(Scene& scene, GameObject& overlay, Refs& r) {
    r.winLevel = &Banner(scene, &overlay, "WinLevel", {0, 60}, "banner_win.svg", "Well done!", r.winAnimation,
                         "winLevelEntry", 0.7f);
    r.lostLife = &Banner(scene, &overlay, "LostLife", {0, 60}, "banner_life.svg", "Oops!", r.lifeAnimation,
                         "lostLifeEntry", 0.7f);
    r.checkPoint = &Banner(scene, &overlay, "CheckPoint", {0, -150}, "banner_checkpoint.svg", "Checkpoint!",
                           r.checkpointAnimation, "CheckpointEntry", 1.6f);
}

void BuildEndScreens(Scene& scene, GameObject& overlay, Refs& r) {
    GameObject& over = Layer(scene, &overlay, "GameOver");
    r.gameOver = &over;
    AddImage(Rect(scene, &over, "Dim", {0, 0}, kFull), {.color = {0.05f, 0.07f, 0.15f, 0.92f}, .catchesHits = true});
    AddImage(Rect(scene, &over, "Picture", {0, 70}, {360, 260}), {.sprite = Sprite(scene, "gameover.svg")});
    Label(scene, &over, "Title", {0, -110}, {900, 90}, {.text = "Game over", .size = 68, .color = kWhite, .bold = true});
    Label(scene, &over, "Subtitle", {0, -175}, {900, 60}, {.text = "No lives left... or are there?", .size = 32, .color = kWhite});
    over.AddComponent<DisableThis>();
    r.gameOverAnimation = &over.AddComponent<engine::Animation>();
    r.gameOverAnimation->AddClip(AnimationClip("gameOverEntry", 0.4f)
                                     .Alpha("Dim", {{0, 0}, {0.3f, 0.92f}})
                                     .Scale("Picture", {{0, {0.4f, 0.4f}, engine::Ease::InOut}, {0.4f, {1, 1}}}));
    r.gameOverAnimation->AddClip(AnimationClip("gameOverExit", 0.3f)
                                     .Alpha("Dim", {{0, 0.92f}, {0.3f, 0}})
                                     .Scale("Picture", {{0, {1, 1}}, {0.3f, {0, 0}}})
                                     .Event(0.3f, "DisableObject"));
    over.SetActive(false);

    GameObject& victory = Layer(scene, &overlay, "VictoryMenu");
    r.victoryMenu = &victory;
    AddImage(Rect(scene, &victory, "Dim", {0, 0}, kFull), {.color = {0.08f, 0.12f, 0.27f, 0.92f}, .catchesHits = true});
    AddImage(Rect(scene, &victory, "Trophy", {0, 110}, {300, 300}), {.sprite = Sprite(scene, "trophy.svg")});
    Label(scene, &victory, "Title", {0, -85}, {1000, 90}, {.text = "You did it!", .size = 68, .color = kYellow, .bold = true});
    Label(scene, &victory, "Subtitle", {0, -150}, {1000, 60},
          {.text = "Every level solved. That brain is no snail!", .size = 32, .color = kWhite});
    r.victoryHomeButton = &RoundButton(scene, &victory, "HomeButton", {0, -255}, 100, kYellow, "icon_home.svg");
    victory.AddComponent<DisableThis>();
    auto& ending = victory.AddComponent<VictoryAnimation>();
    r.victoryAnimation = &victory.AddComponent<engine::Animation>();
    ending.victoryAnimations = r.victoryAnimation;
    r.victoryAnimation->AddClip(AnimationClip("victoryEntry", 0.8f)
                                    .Alpha("Dim", {{0, 0}, {0.4f, 0.92f}})
                                    .Scale("Trophy", {{0, {0, 0}, engine::Ease::InOut}, {0.6f, {1.1f, 1.1f}}, {0.8f, {1, 1}}})
                                    .Event(0.8f, "OnVictoryEnd"));
    r.victoryAnimation->AddClip(AnimationClip("victoryIdle", 2.0f, engine::WrapMode::Loop)
                                    .Rotation("Trophy", {{0, 0, engine::Ease::InOut}, {0.5f, 4, engine::Ease::InOut},
                                                         {1.5f, -4, engine::Ease::InOut}, {2.0f, 0}}));
    r.victoryAnimation->AddClip(AnimationClip("victoryExit", 0.3f)
                                    .Alpha("Dim", {{0, 0.92f}, {0.3f, 0}})
                                    .Scale("Trophy", {{0, {1, 1}}, {0.3f, {0, 0}}})
                                    .Event(0.3f, "DisableObject"));
    victory.SetActive(false);
}

void BuildPopUps(Scene& scene, GameObject& overlay, Refs& r) {
    GameObject& layer = Layer(scene, &overlay, "PopUpParent");
    r.popUpParent = &layer;

    const PopUpParts pause = PopUp(scene, layer, "PausePopUp", "Paused", "PopUpEntry", "PopUpExit");
    r.pausePopUp = &pause.popUp;
    r.pauseAnimation = &pause.animation;
    r.resumeButton = &RoundButton(scene, &pause.panel, "ResumeButton", {-130, -20}, 130, kGreen, "icon_play.svg");
    r.pauseHomeButtonInPopUp = &RoundButton(scene, &pause.panel, "HomeButton", {130, -20}, 130, kYellow, "icon_home.svg");
    Label(scene, &pause.panel, "ResumeLabel", {-130, -120}, {240, 50}, {.text = "Resume", .size = 30});
    Label(scene, &pause.panel, "HomeLabel", {130, -120}, {240, 50}, {.text = "Menu", .size = 30});

    const PopUpParts hint = PopUp(scene, layer, "HintPopUp", "Hint", "PopUpEntry", "PopUpExit");
    r.hintPopUp = &hint.popUp;
    r.hintAnimation = &hint.animation;
    GameObject& solution = Rect(scene, &hint.panel, "SolutionText", {0, -20}, {660, 300});
    AddText(solution, {.text = "", .size = 32, .color = kNavy});
    r.solutionText = &solution;
    r.hintCloseButton = &RoundButton(scene, &hint.panel, "CloseButton", {335, 195}, 80, kCoral, "icon_close.svg");
    layer.SetActive(false);
}

void BuildSettings(Scene& scene, GameObject& overlay, Refs& r) {
    GameObject& layer = Layer(scene, &overlay, "GlobalParent");
    r.globalParent = &layer;
    const PopUpParts settings = PopUp(scene, layer, "SettingsGlobal", "Settings", "GlobalEntry", "GlobalExit");
    r.settingsGlobal = &settings.popUp;
    r.settingsAnimation = &settings.animation;
    GameObject& panel = settings.panel;
    r.soundButton = &RoundButton(scene, &panel, "SoundButton", {-150, -10}, 130, kSky, "icon_sound_on.svg");
    r.soundIcon = r.soundButton->gameObject().Child("Icon")->GetComponent<engine::Image>();
    r.resetCheckpointButton = &RoundButton(scene, &panel, "ResetCheckpointButton", {150, -10}, 130, kCoral, "icon_reset.svg");
    Label(scene, &panel, "SoundLabel", {-150, -115}, {300, 50}, {.text = "Sound", .size = 30});
    Label(scene, &panel, "ResetLabel", {150, -115}, {300, 50}, {.text = "Start from level 1", .size = 30});
    r.settingsCloseButton = &RoundButton(scene, &panel, "CloseButton", {335, 195}, 80, kCoral, "icon_close.svg");
    layer.SetActive(false);
}

void BuildLevelGroups(Scene& scene, Refs& r) {
    GameObject& container = scene.CreateObject("LevelsContainer");
    r.levelsContainer = &container;
    for (int number : level_groups::kLevelNumbers) {
        GameObject& group = scene.CreateObject("Level" + std::to_string(number), &container);
        group.SetActive(false);
        r.levelGroups.push_back(&group);
    }
}

// ------------------------------------------------------------------ the whole scene

void Build(Scene& scene) {
    Refs r;
    {
        GameObject& camera = scene.CreateObject("MainCamera");
        camera.SetTag("MainCamera");
        camera.transform().localPosition = {0, 0, -10};
        camera.AddComponent<engine::Camera>().background = {0.99f, 0.96f, 0.88f, 1};
    }
    GameObject& gameObject = scene.CreateObject("GameController");
    gameObject.SetTag("GameController");
    auto& game = gameObject.AddComponent<GameController>();
    auto& staging = gameObject.AddComponent<LevelsController>();
    auto& lives = gameObject.AddComponent<LivesController>();

    GameObject& uiObject = scene.CreateObject("UIController");
    auto& ui = uiObject.AddComponent<UIController>();

    GameObject& soundObject = scene.CreateObject("SoundPlayer");
    auto& source = soundObject.AddComponent<engine::AudioSource>();
    (void)source;
    auto& sound = soundObject.AddComponent<SoundPlayer>();
    auto& misc = soundObject.AddComponent<UIMiscellaneous>();

    GameObject& eventSystem = scene.CreateObject("EventSystem");
    eventSystem.AddComponent<engine::EventSystem>();
    r.eventSystem = &eventSystem;

    GameObject& canvas = Layer(scene, nullptr, "MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.AddComponent<engine::Canvas>();
    // The menu's landscape stays behind every screen; the game screen covers it with its own.
    AddImage(Rect(scene, &canvas, "MenuBackground", {0, 0}, kFull), {.sprite = Sprite(scene, "bg_menu.svg")});
    BuildGameScreen(scene, canvas, r);
    BuildMainMenu(scene, canvas, r);
    BuildBorders(scene, canvas, r);
    GameObject& overlay = Layer(scene, &canvas, "Overlay");
    {
        auto& layerCanvas = overlay.AddComponent<engine::Canvas>();
        layerCanvas.overrideSorting = true;
        layerCanvas.sortingOrder = 100;  // above the level scenes
    }
    BuildBanners(scene, overlay, r);
    BuildEndScreens(scene, overlay, r);
    BuildPopUps(scene, overlay, r);
    BuildSettings(scene, overlay, r);
    BuildLevelGroups(scene, r);

    // ---- the wiring
    game.m_livesController = &lives;
    game.m_uiController = &ui;
    game.m_soundPlayer = &sound;
    game.m_progressBar = &r.progressBar->AddComponent<MoveProgressBar>();
    game.m_levelsController = &staging;
    game._helpAnswerText = r.solutionText->GetComponent<engine::Text>();
    game._question = r.question;
    for (std::size_t i = 0; i < 4; ++i) {
        GameObject& answer = *r.answers[i];
        game._answerObjects[i] = &answer;
        game._answerTexts[i] = answer.Child("Caption")->GetComponent<engine::Text>();
        game._answerButton[i] = answer.GetComponent<engine::Button>();
        game._answerImage[i] = answer.GetComponent<engine::Image>();
        game._answerTransform[i] = answer.GetComponent<engine::RectTransform>();
    }
    game.m_questionBorder = r.numberBorderImage;
    game.m_questionNumber = r.questionNumber;

    MoveProgressBar& bar = *game.m_progressBar;
    bar.m_gameController = &game;
    bar.m_foregroundImage = r.progressForeground;
    bar.m_snail = r.snail->GetComponent<engine::RectTransform>();

    lives.m_uiController = &ui;
    lives.m_livesText = r.livesText;

    staging.m_gameController = &game;
    staging.m_prefab = &PieceTemplate();
    staging.m_sprites = level_sprites::Load(scene);
    staging.m_answerFontSize = game._answerTexts[0]->fontSize;
    staging.m_azulesText = r.azulesText;
    staging.m_pauseHomeButton = r.pauseHomeButton;
    staging.m_solutionText = r.solutionText;
    staging.m_checkpoint = r.checkPoint;
    staging._topContainer = r.topContainer;
    staging.m_questionText = r.question->gameObject().GetComponent<engine::RectTransform>();
    staging._answerContainer = r.answerContainer;
    staging._numberContainer = r.numberContainer;
    staging._numberBorder = r.numberBorder;
    staging.m_snail = r.snail;
    staging._levelsContainer = r.levelGroups;

    ui.m_gameController = &game;
    ui.m_levelsController = &staging;
    ui.m_eventSystem = r.eventSystem;
    ui.m_mainBorders = r.mainBorders;
    ui.m_mainBordersAnimator = r.bordersAnimation;
    ui.m_mainMenu = r.mainMenu;
    ui.m_menuLogoAnimator = r.logoAnimation;
    ui.m_menuButtonsAnimator = r.menuButtonsAnimation;
    ui.m_gameMenu = r.gameMenu;
    ui.m_gameTopAnimator = r.topAnimation;
    ui.m_gameBotAnimator = r.bottomAnimation;
    ui.m_gameButtonsAnimator = r.answersAnimation;
    ui.m_gameOver = r.gameOver;
    ui.m_gameOverAnimator = r.gameOverAnimation;
    ui.m_victoryMenu = r.victoryMenu;
    ui.m_victoryMenuAnimator = r.victoryAnimation;
    ui.m_checkPoint = r.checkPoint;
    ui.m_checkPointAnimator = r.checkpointAnimation;
    ui.m_lostLife = r.lostLife;
    ui.m_lostLifeAnimator = r.lifeAnimation;
    ui.m_winLevel = r.winLevel;
    ui.m_winLevelAnimator = r.winAnimation;
    ui.m_popUpParent = r.popUpParent;
    ui.m_pausePopUp = r.pausePopUp;
    ui.m_pausePopUpAnimator = r.pauseAnimation;
    ui.m_hintPopUp = r.hintPopUp;
    ui.m_hintPopUpAnimator = r.hintAnimation;
    ui.m_globalParent = r.globalParent;
    ui.m_settingsGlobal = r.settingsGlobal;
    ui.m_settingsGlobalAnimator = r.settingsAnimation;

    sound.m_soundImage = r.soundIcon;
    sound.buttonClick = &Sounds().click;
    sound.errorSound = &Sounds().error;
    sound.nextLevelSound = &Sounds().nextLevel;
    sound.toggleOn = Sprite(scene, "icon_sound_on.svg");
    sound.toggleOff = Sprite(scene, "icon_sound_off.svg");
    misc.m_soundPlayer = &sound;

    auto& levelsAnimation = r.answerContainer->AddComponent<DisableLevelsAnimation>();
    levelsAnimation.m_levelsTransform = r.levelsContainer;

    // ---- the buttons
    r.playButton->AddListener([&ui, &game] {
        ui.UIMainMenu(false);
        ui.UIBorders(false);
        game.ResetGame(true);
        game.OnStartGame();
        ui.UIGame(true);
    });
    r.settingsButton->AddListener([&ui] {
        ui.UISetFlag();
        ui.UIMainMenu(false);
        ui.UIGlobalSettings(true);
    });
    auto& rate = r.rateButton->gameObject().AddComponent<OnRateClick>();
    rate.soundPlayer = &sound;
    r.rateButton->AddListener([&rate] { rate.OnRateButtonClick(); });
    auto& more = r.moreGamesButton->gameObject().AddComponent<OnMoreGamesClick>();
    more.soundPlayer = &sound;
    r.moreGamesButton->AddListener([&more] { more.OnMoreGamesButtonClick(); });

    r.pauseHomeButton->AddListener([&ui] { ui.UIPopUpPause(true); });
    r.hintButton->AddListener([&game] { game.SeeHint(); });
    r.resumeButton->AddListener([&ui] { ui.UIPopUpPause(false); });
    auto leaveGame = [&ui, &game] {
        game.ResetGame(false);
        ui.UIGame(false);
        ui.UIMainMenu(true);
        ui.UIBorders(true);
    };
    r.pauseHomeButtonInPopUp->AddListener([&ui, leaveGame] {
        ui.UIPopUpPause(false);
        leaveGame();
    });
    r.hintCloseButton->AddListener([&ui] { ui.UIPopUpSolution(false); });
    r.victoryHomeButton->AddListener([&ui, leaveGame] {
        ui.UIVictory(false);
        leaveGame();
    });
    r.soundButton->AddListener([&sound] { sound.OnSoundButtonClick(false); });
    r.resetCheckpointButton->AddListener([&misc] { misc.ResetCheckpoint(); });
    r.settingsCloseButton->AddListener([&ui] { ui.UIGlobalSettings(false); });
}

}  // namespace

void Register(engine::Scene& scene) { scene.RegisterScene(kName, Build); }

}  // namespace main_scene
