// The game screen: the top bar, the question, the four answer buttons, level 28's text and the
// bottom bar with the hint button.
#include <array>

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "flow/LivesController.h"
#include "flow/MoveProgressBar.h"
#include "scene/SceneKit.h"
#include "scene/Screens.h"
#include "screens/BackKey.h"
#include "screens/ClipNames.h"
#include "screens/PlayerSettings.h"
#include "screens/SceneBehaviours.h"
#include "screens/UIController.h"
#include "staging/LevelsController.h"

using namespace scene_kit;

namespace main_scene {

namespace {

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
    }
    // The ring takes the level's colour; the digits, in the same colour, sit on a plain disc so that
    // they read on every level. The disc is the ring's sibling: level 26 takes the ring away and
    // the digits keep their disc.
    AddImage(Rect(scene, &number, "NumberDisc", {0, 0}, {104, 104}),
             {.sprite = Sprite(scene, "badge_disc.svg")});
    {
        // Inside the disc; a longer number ("5.5", "?") shrinks to fit it.
        GameObject& digits = Rect(scene, &number, "QuestionNumber", {0, 2}, {58, 44});
        c.game.m_questionNumber =
            &AddText(digits, {.text = "1", .size = 40, .bold = true, .typeface = kDisplay, .bestFit = true});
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
    // The lives' pink (the game's own) reads on a dark plate, not on the light sky.
    AddImage(Rect(scene, &top, "LivesPlate", {532, 0}, {196, 66}),
             {.sprite = Sprite(scene, "button_wide.svg"), .color = {0.07f, 0.09f, 0.16f, 1}});
    AddImage(Rect(scene, &top, "Heart", {470, 0}, {52, 52}), {.sprite = Sprite(scene, "icon_heart.svg")});
    c.lives.m_livesText = &Label(scene, &top, "LivesText", {555, 0}, {120, 60},
                                 {.text = "999+",
                                  .size = 34,
                                  .bold = true,
                                  .typeface = kDisplay,
                                  .hAlign = engine::render::HAlign::Left});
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
        c.game.m_answers._answerTexts[i] = &Caption(scene, answer,
                                                    {.text = "",
                                                     .size = 34,
                                                     .color = kNavy,
                                                     .bold = true,
                                                     .typeface = kDisplay,
                                                     .bestFit = true,
                                                     .followsTextSize = true});
        c.game.m_answers._answerButton[i] = &AddButton(answer);
        c.game.m_answers._answerObjects[i] = &answer;
        c.game.m_answers._answerTransform[i] = answer.GetComponent<engine::RectTransform>();
    }
    c.game.m_answers.restingFontSize = c.game.m_answers._answerTexts[0]->fontSize;
    c.game.m_answers.restingCaptionColour = c.game.m_answers._answerTexts[0]->color;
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

}  // namespace

void BuildGameScreen(Scene& scene, GameObject& canvas, const Controllers& c) {
    GameObject& game = Layer(scene, &canvas, "GameMenu");
    c.ui.m_gameMenu = &game;
    AddImage(Rect(scene, &game, "GameBackground", {0, 0}, kFull), {.sprite = Sprite(scene, "bg_game.svg")});

    BuildTopBar(scene, game, c);
    {
        GameObject& question = Rect(scene, &game, "Question", {0, 165}, {1140, 170});
        c.game._question =
            &AddText(question, {.text = "", .size = 40, .color = kNavy, .followsTextSize = true});
        c.staging.m_questionText = question.GetComponent<engine::RectTransform>();
        c.settings.m_question = question.GetComponent<engine::RectTransform>();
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

}  // namespace main_scene
