// Screen flow, the input gate, sound and settings, and the small behaviours that close screens.
#include <gtest/gtest.h>

#include "catalogue/Utilidades.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioDevice.h"
#include "screens/SceneBehaviours.h"
#include "screens/SoundPlayer.h"
#include "screens/UIController.h"
#include "tests/support/GameHarness.h"
#include "tests/support/SceneHarness.h"

using testing_support::GameHarness;

// Opening and input are pinned from both sides: the waits add up to 0.95, 1.05, 1.65 and 1.75 s,
// so the menu must appear around 1 s and input must come on between 1.65 and 1.75 s. Other tests
// wait 1.8 s before their first tap for this reason.
TEST(ScreenFlow, TheMenuOpensOneSecondAfterStartAndTakesInputSevenTenthsLater) {
    GameHarness h;
    h.Run(R"(wait 0.95
expect MainMenu inactive
wait 0.1
expect MainMenu active
expect MainBorders active
expect input off
wait 0.6
expect input off
wait 0.1
expect input on)");
}

TEST(ScreenFlow, ClosingScreensLeavesInputOffUntilTheNextScreenSchedulesIt) {
    GameHarness h;
    h.Run("wait 1.8");
    UIController& ui = h.ui();
    // The four closers share one signature, so a member pointer runs the same check on each; false
    // is the closing direction.
    for (auto close : {&UIController::UIMainMenu, &UIController::UIGame, &UIController::UIVictory,
                       &UIController::UIGameOver}) {
        // Input is put on again before each close. Without this the first close would leave it off
        // and the later three would pass whatever they did.
        ui.EnableButtons();
        (ui.*close)(false);
        // A full second outlasts the 0.7 s the menu takes to give input back, so an enabling
        // wrongly scheduled by the close would show here.
        h.Run("wait 1\nexpect input off");
    }
}

// A fifth of a second is 12 frames at 60 a second, so input is still off after 11 frames and on
// after 13. The further 0.3 s lets the settings screen finish leaving before its parent is
// checked.
TEST(ScreenFlow, SettingsOpenedFromTheMenuBringTheMenuBackAndInputReturnsAfterAFifth) {
    GameHarness h;
    h.Run(R"(wait 1.8
tap SettingsButton
expect input off
wait 0.35
expect input on
expect SettingsGlobal active
expect MainMenu inactive
tap SettingsGlobal/Panel/CloseButton
frames 11
expect input off
frames 2
expect input on
wait 0.3
expect MainMenu active
expect GlobalParent inactive)");
}

TEST(ScreenFlow, PopUpsOverALevelWithItsOwnGroupTakeItOffTheScreenAndStageItAfresh) {
    GameHarness h;
    h.StartGame();
    auto* answers = h.Find("AnswerContainer").GetComponent<engine::Animation>();
    ASSERT_NE(answers, nullptr);
    // The console counts levels from 1 and the game from 0, so "goto 4" is index 3. This is the
    // contrary case: the pause must not start the exit clip.
    h.Run("goto 4\ntap PauseHomeButton");  // level index 3 has no group
    EXPECT_FALSE(answers->IsPlaying("imageNextExit"));
    // The first pop-up has to be closed and input back before the next tap can land; the 30 frames
    // give level 5 time to come in before it is paused.
    h.Run("wait 0.3\ntap ResumeButton\nwait 0.3\ngoto 5\nframes 30\ntap PauseHomeButton");  // index 4 has one
    EXPECT_TRUE(answers->IsPlaying("imageNextExit"));
    h.Run("wait 0.3\ntap ResumeButton");
    EXPECT_TRUE(answers->IsPlaying("imageNextEntry"));
    h.Run("wait 0.3\nexpect PopUpParent inactive\nexpect input on");
}

// The calls go straight to the controller with words it does not know. A banner showing, the
// number going away or the top's exit clip starting would mean a word was taken for another.
TEST(ScreenFlow, UnknownEventAndAnimationWordsDoNothing) {
    GameHarness h;
    h.StartGame();
    UIController& ui = h.ui();
    ui.UIGameEvents("Life");
    ui.UIGameEvents("victory");
    ui.UILevels("Top", false);
    h.Run(
        "expect LostLife inactive\nexpect WinLevel inactive\nexpect CheckPoint inactive\nexpect "
        "NumberContainer active");
    auto* top = h.Find("TopContainer").GetComponent<engine::Animation>();
    EXPECT_FALSE(top->IsPlaying("topNextExit"));
}

// Playing again at the end proves that nothing of the pop-up or the closed input gate is left
// over: either would keep the tap on PlayButton from starting level 1.
TEST(ScreenFlow, LeavingAGameFromThePausePopUpReturnsToTheMenu) {
    GameHarness h;
    h.StartGame();
    h.Run(R"(tap PauseHomeButton
wait 0.3
tap PausePopUp/Panel/HomeButton
wait 1
expect MainMenu active
expect GameMenu inactive
expect PopUpParent inactive
expect input on
tap PlayButton
wait 0.6
expect QuestionNumber text "1")");
}

TEST(Sound, TheToggleFollowsTheStoredSetting) {
    struct Case {
        const char* stored;  // "" for absent
        float volumeAtStart;
        const char* iconAtStart;
        float volumeAfterPress;
        int storedAfterPress;
    };
    for (const Case& c : {Case{"", 1, "icon_sound_on.svg", 0, 0}, Case{"1", 1, "icon_sound_on.svg", 0, 0},
                          Case{"0", 0, "icon_sound_off.svg", 1, 1}}) {
        SCOPED_TRACE(c.stored);
        // The file is removed first too, since one left by an interrupted run would give the
        // absent case a stored value.
        const auto prefs = std::filesystem::temp_directory_path() / "snailbrain-sound-test.txt";
        std::filesystem::remove(prefs);
        if (*c.stored) {
            // The seeding object lives only in this block, so it is gone before the game opens the
            // same file.
            engine::Preferences seed(prefs);
            seed.SetInt("vok_music", std::stoi(c.stored));
        }
        {
            GameHarness h("numbered95", prefs.string());
            // The icon is read while the settings screen is still closed: the stored value must be
            // applied at start, not when the screen opens.
            auto* icon = h.Find("SoundButton/Icon").GetComponent<engine::Image>();
            EXPECT_EQ(h.runtime->audio().listenerVolume(), c.volumeAtStart);
            EXPECT_NE(icon->sprite->path.find(c.iconAtStart), std::string::npos);
            // The fallback -1 tells a missing key from a stored 0. With nothing stored, start
            // itself must write 1.
            EXPECT_EQ(h.runtime->preferences().GetInt("vok_music", -1), c.volumeAtStart > 0 ? 1 : 0);
            EXPECT_EQ(h.runtime->audio().lastStartedClip(), "none");  // applied without a click
            h.Run("wait 1.8\ntap SettingsButton\nwait 0.3\ntap SoundButton");
            EXPECT_EQ(h.runtime->audio().listenerVolume(), c.volumeAfterPress);
            EXPECT_EQ(h.runtime->preferences().GetInt("vok_music", -1), c.storedAfterPress);
            // The click is started even by the press that turns the volume to 0.
            EXPECT_EQ(h.runtime->audio().lastStartedClip(), "buttonClick");
            h.Run("tap SoundButton");  // two presses return to the first state
            EXPECT_EQ(h.runtime->audio().listenerVolume(), c.volumeAtStart);
        }
        std::filesystem::remove(prefs);
    }
}

TEST(Sound, OnlyTheThreeEffectNumbersPlayAnything) {
    GameHarness h;
    SoundPlayer& sound = *h.Find("SoundPlayer").GetComponent<SoundPlayer>();
    // The numbers outside 0 to 2 go first, because the last started clip is remembered: after one
    // valid number it would no longer read "none".
    sound.playSound(3);
    sound.playSound(-1);
    EXPECT_EQ(h.runtime->audio().lastStartedClip(), "none");
    const char* names[] = {"buttonClick", "errorSound", "nextLevelSound"};
    for (int i = 0; i < 3; ++i) {
        sound.playSound(i);
        EXPECT_EQ(h.runtime->audio().lastStartedClip(), names[i]);
    }
}

// The first tap meets a store without the key, the second one a stored 1; both must end at 0.
TEST(Settings, ResettingTheCheckpointStoresZeroAndPlaysTheNextLevelSoundEvenWithNoneStored) {
    GameHarness h;
    h.Run(R"(wait 1.8
tap SettingsButton
wait 0.3
tap ResetCheckpointButton
expect pref vok_checkpoint 0
expect sound nextLevelSound
pref vok_checkpoint 1
tap ResetCheckpointButton
expect pref vok_checkpoint 0)");
    // HasKey tells a zero that was written from a key that is merely missing.
    EXPECT_TRUE(h.runtime->preferences().HasKey("vok_checkpoint"));
}

TEST(StorePages, RateAndMoreGamesClickThenOpenTheirPages) {
    GameHarness h;
    std::vector<std::vector<std::string>> launched;
    // The launcher is replaced by one that records its arguments and reports success, so no
    // browser opens during the test.
    h.runtime->application().SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    h.Run("wait 1.8\ntap RateButton\nexpect sound buttonClick\ntap MoreGamesButton");
    // This has to stop the test on failure, since the next lines index both entries.
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", std::string(Utilidades::googleURL)}));
    EXPECT_EQ(launched[1],
              (std::vector<std::string>{"xdg-open", std::string(Utilidades::googleMoreGamesUrl)}));
}

// ---- the small behaviours, on tiny scenes
namespace {
struct PopUpLayer {
    engine::GameObject* parent;
    std::vector<engine::GameObject*> children;
};
// Every child gets its own DisablePopUp but the layer gets none; a test that closes from the layer
// adds one itself.
PopUpLayer MakeLayer(engine::Scene& scene, int count) {
    PopUpLayer layer{&scene.CreateObject("Layer"), {}};
    for (int i = 0; i < count; ++i) {
        auto& child = scene.CreateObject("PopUp" + std::to_string(i), layer.parent);
        child.AddComponent<DisablePopUp>();
        layer.children.push_back(&child);
    }
    return layer;
}
}  // namespace

TEST(SmallBehaviours, APopUpClosesItsLayerOnlyWhenNoOtherPopUpInItIsOpen) {
    testing_support::SceneHarness h;
    PopUpLayer layer;
    h.Build([&](engine::Scene& s) { layer = MakeLayer(s, 2); });
    // Closing the first leaves the second open, so the layer stays; closing the second leaves
    // none, and the layer goes with it.
    layer.children[0]->GetComponent<DisablePopUp>()->DisableOnlyThisPopUp();
    EXPECT_FALSE(layer.children[0]->activeSelf());
    EXPECT_TRUE(layer.parent->activeSelf());
    layer.children[1]->GetComponent<DisablePopUp>()->DisableOnlyThisPopUp();
    EXPECT_FALSE(layer.children[1]->activeSelf());
    EXPECT_FALSE(layer.parent->activeSelf());
}

TEST(SmallBehaviours, ChildrenAndLevelsAreSwitchedOffAsTheirOperationsSay) {
    testing_support::SceneHarness h;
    PopUpLayer layer;
    engine::GameObject* levels = nullptr;
    DisableLevelsAnimation* disabler = nullptr;
    h.Build([&](engine::Scene& s) {
        layer = MakeLayer(s, 3);
        levels = &s.CreateObject("Levels");
        for (int i = 0; i < 3; ++i) s.CreateObject("Group" + std::to_string(i), levels);
        disabler = &s.CreateObject("Answers").AddComponent<DisableLevelsAnimation>();
        // The disabler sits on a different object from the groups and reaches them only through
        // this pointer, so it must be set before the first call.
        disabler->m_levelsTransform = levels;
    });
    // One child is already off, so the closing below meets a mix of open and closed children.
    layer.children[1]->SetActive(false);
    // Here the component sits on the layer itself, and its call switches off the children and then
    // the layer too.
    auto& closer = layer.parent->AddComponent<DisablePopUp>();
    closer.DisableThisPopUpChildren();
    EXPECT_FALSE(layer.children[0]->activeSelf());
    EXPECT_FALSE(layer.children[2]->activeSelf());
    EXPECT_FALSE(layer.parent->activeSelf());

    // With the middle group off, the second call has to pass over two inactive groups to reach
    // index 2.
    levels->children()[1]->SetActive(false);
    disabler->DisableActiveChildren();  // children 0 and 2 are active: only 0 goes
    EXPECT_FALSE(levels->children()[0]->activeSelf());
    EXPECT_TRUE(levels->children()[2]->activeSelf());
    disabler->DisableActiveChildren();
    disabler->DisableActiveChildren();  // none left: nothing happens
    EXPECT_FALSE(levels->children()[2]->activeSelf());
}

TEST(ScreenFlow, TheGameOverScreenOpensWithInputAfterAHalfSecondAndSwitchesItselfOff) {
    GameHarness h;
    h.StartGame();
    h.ui().UIGameOver(true);
    h.Run("expect GameOver active\nexpect input off\nwait 0.5\nexpect input on");
    // A picture is saved only when the environment names a folder; otherwise the test goes on
    // without it.
    if (const char* dir = std::getenv("SNAILBRAIN_SCREENSHOTS")) {
        std::string error;
        EXPECT_TRUE(h.runtime->Screenshot(std::filesystem::path(dir) / "gameover.png", &error)) << error;
    }
    h.ui().UIGameOver(false);
    // Input stays off after the close because no following screen has been opened to turn it on.
    h.Run("expect input off\nwait 0.4\nexpect GameOver inactive\nexpect input off");
}
