// What is drawn over the game screen and the level scenes: the banners, the game-over and victory
// screens, and the pause and hint pop-ups.
#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "flow/GameController.h"
#include "scene/SceneKit.h"
#include "scene/Screens.h"
#include "screens/BackKey.h"
#include "screens/ClipNames.h"
#include "screens/SceneBehaviours.h"
#include "screens/UIController.h"
#include "staging/LevelsController.h"

using namespace scene_kit;

namespace main_scene {

namespace {

// Leaving a game for the main menu, from the pause pop-up or the victory screen.
void LeaveGame(UIController& ui, GameController& game) {
    // Undoes what the Play button did: the game is reset first, then its screen leaves and the
    // menu and borders return. Callers close their own pop-up or screen before calling this.
    game.ResetGame(false);
    ui.UIGame(false);
    ui.UIMainMenu(true);
    ui.UIBorders(true);
}

}  // namespace

// The three banners come from one helper and differ in picture, text, clip and length; the
// checkpoint's 1.6 s is more than twice the 0.7 s of the others. UIController gets each banner
// with its animator.
void BuildBanners(Scene& scene, GameObject& overlay, const Controllers& c) {
    {
        const BannerParts win = Banner(scene, &overlay, "WinLevel", "banner_win.svg", "banner.win",
                                       clip_names::kWinLevelEntry, 0.7f);
        c.ui.m_winLevel = &win.banner;
        c.ui.m_winLevelAnimator = &win.animation;
    }
    {
        const BannerParts life = Banner(scene, &overlay, "LostLife", "banner_life.svg", "banner.lost",
                                        clip_names::kLostLifeEntry, 0.7f);
        c.ui.m_lostLife = &life.banner;
        c.ui.m_lostLifeAnimator = &life.animation;
    }
    {
        const BannerParts checkpoint = Banner(scene, &overlay, "CheckPoint", "banner_checkpoint.svg",
                                              "banner.checkpoint", clip_names::kCheckpointEntry, 1.6f);
        c.ui.m_checkPoint = &checkpoint.banner;
        c.ui.m_checkPointAnimator = &checkpoint.animation;
        // The level staging holds the same banner object as UIController, so whatever one of them
        // does to it the other sees.
        c.staging.m_checkpoint = &checkpoint.banner;
    }
}

// Both screens follow one pattern: a dim that fills the canvas and catches hits, so that clicks do
// not reach what is below, an entry clip, and an exit clip whose last event switches the screen
// off. Each is built first and switched off last.
void BuildEndScreens(Scene& scene, GameObject& overlay, const Controllers& c) {
    {
        GameObject& over = Layer(scene, &overlay, "GameOver");
        c.ui.m_gameOver = &over;
        // Opaque, as a real game over would be: level 56's fake must not show the level through it.
        AddImage(Rect(scene, &over, "Dim", {0, 0}, kFull),
                 {.color = {0.05f, 0.07f, 0.15f, 1}, .catchesHits = true});
        AddImage(Rect(scene, &over, "Picture", {0, 70}, {360, 260}),
                 {.sprite = Sprite(scene, "gameover.svg")});
        Label(scene, &over, "Title", {0, -110}, {900, 90},
              {.key = "gameover.title", .size = 68, .color = kWhite, .bold = true, .typeface = kDisplay});
        Label(scene, &over, "Subtitle", {0, -175}, {900, 60},
              {.key = "gameover.subtitle", .size = 32, .color = kWhite});
        over.AddComponent<DisableThis>();
        auto& animation = over.AddComponent<engine::Animation>();
        // The dim is full at 0.3 s and the picture at 0.4 s. The title and subtitle have no track
        // in either clip, so they stand at full strength from the start until the screen goes off.
        animation.AddClip(AnimationClip(clip_names::kGameOverEntry, 0.4f)
                              .Alpha("Dim", {{0, 0}, {0.3f, 1}})
                              .Scale("Picture", {{0, {0.4f, 0.4f}, engine::Ease::InOut}, {0.4f, {1, 1}}}));
        animation.AddClip(AnimationClip(clip_names::kGameOverExit, 0.3f)
                              .Alpha("Dim", {{0, 1}, {0.3f, 0}})
                              .Scale("Picture", {{0, {1, 1}}, {0.3f, {0, 0}}})
                              .Event(0.3f, event_names::kDisableObject));
        c.ui.m_gameOverAnimator = &animation;
        over.SetActive(false);
    }
    {
        GameObject& victory = Layer(scene, &overlay, "VictoryMenu");
        c.ui.m_victoryMenu = &victory;
        // The alpha of 0.92 comes back as the entry clip's last dim key and the exit clip's first.
        // Change the three together, or the dim will jump.
        AddImage(Rect(scene, &victory, "Dim", {0, 0}, kFull),
                 {.color = {0.08f, 0.12f, 0.27f, 0.92f}, .catchesHits = true});
        AddImage(Rect(scene, &victory, "Trophy", {0, 110}, {300, 300}),
                 {.sprite = Sprite(scene, "trophy.svg")});
        Label(scene, &victory, "Title", {0, -85}, {1000, 90},
              {.key = "victory.title", .size = 68, .color = kYellow, .bold = true, .typeface = kDisplay});
        Label(scene, &victory, "Subtitle", {0, -150}, {1000, 60},
              {.key = "victory.subtitle", .size = 32, .color = kWhite});
        {
            engine::Button& home =
                RoundButton(scene, &victory, "HomeButton", {0, -255}, 100, kYellow, "icon_home.svg");
            // The victory screen is told to leave before the shared steps bring back the menu.
            home.AddListener([&ui = c.ui, &game = c.game] {
                ui.UIVictory(false);
                LeaveGame(ui, game);
            });
            c.back.m_victoryHomeButton = &home;
        }
        victory.AddComponent<DisableThis>();
        auto& ending = victory.AddComponent<VictoryAnimation>();
        // In the entry clip a second key with the same value as the first holds a part back: the
        // title stays at 0 until 0.3 s and is full at 0.6, the subtitle runs from 0.4 to 0.7, and
        // the button grows from 0.5 to 0.8. The closing event then fires at 0.8 s, with every part
        // in place.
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
        // Swings the trophy 4 degrees one way, then 4 the other. The first and last keys are both
        // 0, so the loop has no visible seam, and it turns the trophy without touching the scale
        // the entry clip left at 1.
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

// The pause and hint pop-ups share a layer and the same two clip names. The names do not clash,
// because each pop-up has its own animation, and UIController gets each one separately.
void BuildPopUps(Scene& scene, GameObject& overlay, const Controllers& c) {
    GameObject& layer = Layer(scene, &overlay, "PopUpParent");
    c.ui.m_popUpParent = &layer;
    {
        const PopUpParts pause =
            PopUp(scene, layer, "PausePopUp", "pause.title", clip_names::kPopUpEntry, clip_names::kPopUpExit);
        c.ui.m_pausePopUp = &pause.popUp;
        c.ui.m_pausePopUpAnimator = &pause.animation;
        {
            engine::Button& resume =
                RoundButton(scene, &pause.panel, "ResumeButton", {-130, -20}, 130, kGreen, "icon_play.svg");
            resume.AddListener([&ui = c.ui] { ui.UIPopUpPause(false); });
            // Of the two pause buttons BackKey is given this one, which goes on with the game, and
            // not the one that leaves it.
            c.back.m_resumeButton = &resume;
        }
        {
            engine::Button& home =
                RoundButton(scene, &pause.panel, "HomeButton", {130, -20}, 130, kYellow, "icon_home.svg");
            // The pop-up is closed first, as on the victory screen, since LeaveGame does not touch
            // it.
            home.AddListener([&ui = c.ui, &game = c.game] {
                ui.UIPopUpPause(false);
                LeaveGame(ui, game);
            });
        }
        Label(scene, &pause.panel, "ResumeLabel", {-130, -120}, {240, 50},
              {.key = "pause.resume", .size = 30, .typeface = kDisplay});
        Label(scene, &pause.panel, "HomeLabel", {130, -120}, {240, 50},
              {.key = "pause.menu", .size = 30, .typeface = kDisplay});
    }
    {
        const PopUpParts hint =
            PopUp(scene, layer, "HintPopUp", "hint.title", clip_names::kPopUpEntry, clip_names::kPopUpExit);
        c.ui.m_hintPopUp = &hint.popUp;
        c.ui.m_hintPopUpAnimator = &hint.animation;
        {
            // Under the title to the panel's foot; the longest hints shrink to fit it in large text.
            GameObject& solution = Rect(scene, &hint.panel, "SolutionText", {0, -40}, {700, 350});
            // The game controller holds the text component and the level staging the object that
            // carries it, so both work on the same hint. The box runs from y 135 down to -215.
            c.game._helpAnswerText = &AddText(
                solution, {.text = "", .size = 32, .color = kNavy, .bestFit = true, .followsTextSize = true});
            c.staging.m_solutionText = &solution;
        }
        {
            engine::Button& close =
                RoundButton(scene, &hint.panel, "CloseButton", {335, 195}, 80, kCoral, "icon_close.svg");
            close.AddListener([&ui = c.ui] { ui.UIPopUpSolution(false); });
            c.back.m_hintCloseButton = &close;
        }
    }
    // The shared layer goes off last, which keeps both pop-ups out of sight; to show either one
    // the layer has to be switched on too.
    layer.SetActive(false);
}

}  // namespace main_scene
