// The player's settings (text size, less motion, vibration) and the visible signs of the sounds that
// tell a loss and a win.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "screens/PlayerSettings.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

PlayerSettings& Settings(GameHarness& h) { return *h.Find("SoundPlayer").GetComponent<PlayerSettings>(); }
float TextScale(GameHarness& h) { return h.Find("MainCanvas").GetComponent<engine::Canvas>()->textScale; }
bool Reduced(GameHarness& h) { return engine::AnimationSystem::Of(h.scene()).reducedMotion(); }

}  // namespace

TEST(PlayerSettings, EachToggleOnTheSettingsScreenIsAppliedAndStored) {
    GameHarness h;
    h.Run(R"(wait 1.8
tap SettingsButton
wait 0.35
expect TextSizeLabel text "Text: normal"
expect MotionLabel text "Motion: full"
tap TextSizeButton
expect pref vok_text_size 1
expect TextSizeLabel text "Text: large"
tap MotionButton
expect pref vok_reduce_motion 1
expect MotionLabel text "Motion: less")");
    EXPECT_FLOAT_EQ(TextScale(h), PlayerSettings::kLargeTextScale);
    EXPECT_TRUE(Reduced(h));
    h.Run(
        "tap TextSizeButton\ntap MotionButton\nexpect pref vok_text_size 0\nexpect pref vok_reduce_motion 0");
    EXPECT_FLOAT_EQ(TextScale(h), 1);
    EXPECT_FALSE(Reduced(h));
}

// Old stores have none of the keys: they play as before, with less motion only where the system asks.
TEST(PlayerSettings, WhatAStoreSaysOrLeavesOutDecides) {
    struct Case {
        const char* stored;  // lines of the store
        bool systemReduces;
        bool large, reduced, vibration;
    };
    const Case cases[] = {
        {"vok_music=0\nvok_reach_level=12\n", false, false, false, true},
        {"vok_reach_level=12\n", true, false, true, true},
        {"vok_reduce_motion=0\n", true, false, false, true},
        {"vok_text_size=1\nvok_reduce_motion=1\nvok_vibration=0\n", false, true, true, false},
    };
    for (const Case& c : cases) {
        const auto file = std::filesystem::temp_directory_path() /
                          ("snailbrain-settings-" + std::to_string(::getpid()) + ".txt");
        std::ofstream(file) << "# snailbrain preferences 1\n" << c.stored;
        {
            GameHarness h("numbered95", file.string(), 1280, 720, c.systemReduces);
            h.Run("wait 0.1");
            const PlayerSettings& settings = Settings(h);
            EXPECT_EQ(settings.largeText(), c.large) << c.stored;
            EXPECT_EQ(settings.reducedMotion(), c.reduced) << c.stored;
            EXPECT_EQ(settings.vibration(), c.vibration) << c.stored;
            EXPECT_EQ(Reduced(h), c.reduced) << c.stored;
            if (std::string(c.stored).find("reach_level") != std::string::npos)
                h.Run("expect pref vok_reach_level 12");  // the rest of the store as it was
        }
        std::filesystem::remove(file);
    }
}

TEST(PlayerSettings, ALossAndAWinVibrateOnlyWhereThereIsVibrationAndWhileItIsOn) {
    GameHarness h;
    h.Run("wait 1.8\ntap SettingsButton\nwait 0.35\nexpect Vibration inactive");  // the desktop has none
    std::vector<std::vector<int>> felt;
    h.runtime->application().SetVibrator(
        [&felt](const std::vector<int>& pattern) { felt.push_back(pattern); });
    Settings(h).ApplyStoredSetting();
    h.Run(R"(expect Vibration active
expect VibrationLabel text "Vibration: on"
tap SettingsGlobal/Panel/CloseButton
wait 0.8
tap PlayButton
wait 0.6
tap SecondAnswer
wait 0.6
tap FirstAnswer
wait 0.8)");
    const std::vector<std::vector<int>> lossThenWin{{220}, {40, 60, 40}};
    EXPECT_EQ(felt, lossThenWin);
    felt.clear();
    Settings(h).OnVibrationClick();
    EXPECT_EQ(h.Find("VibrationLabel").GetComponent<engine::Text>()->text, "Vibration: off");
    h.Run("expect pref vok_vibration 0\ntap FirstAnswer\nwait 0.6\ntap SecondAnswer\nwait 0.8");
    EXPECT_TRUE(felt.empty());
}

// The loss's and the win's sounds each have a sign on screen: their banner shows within a tenth of a
// second, big enough to see, and a sign stays whole to be read: the banner for half a second, or on
// the last level the victory screen that comes over it; with less motion too.
TEST(PlayerSettings, EverySoundThatTellsAnOutcomeHasABannerSeenAtOnceAndASignLongEnoughToRead) {
    struct Case {
        const char* name;
        const char* setUp;   // console lines up to the answer
        const char* answer;  // the tap that plays the sound
        const char* banner;  // its banner's caption
        const char* sound;
        const char* stays;  // the text still read after `later` more seconds
        const char* later;
    };
    const Case cases[] = {
        {"loss", "", "tap SecondAnswer", "LostLife/Caption", "errorSound", "LostLife/Caption", "wait 0.38"},
        {"win", "", "tap FirstAnswer", "WinLevel/Caption", "nextLevelSound", "WinLevel/Caption", "wait 0.38"},
        {"last level's win", "goto 95\nwait 0.6", "tap ThirdAnswer", "WinLevel/Caption", "nextLevelSound",
         "VictoryMenu/Title", "wait 1"},
    };
    for (const bool calm : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (calm ? ", less motion" : ""));
            GameHarness h;  // 1280 x 720: a canvas unit is a pixel
            if (calm) h.Run("pref vok_reduce_motion 1");
            Settings(h).ApplyStoredSetting();
            h.StartGame();
            h.Run(c.setUp);
            h.Run(std::string(c.answer) + "\nexpect sound " + c.sound);
            const auto& caption = *h.Find(c.banner).GetComponent<engine::Text>();
            h.Run("frames 6");  // 0.1 s
            std::optional<engine::DrawnText> drawn = h.runtime->DrawnTextOf(caption);
            ASSERT_TRUE(drawn.has_value());
            EXPECT_GE(drawn->item.color.a, 0.9f);
            EXPECT_GE(drawn->item.fontPixels, 0.6f * caption.fontSize);  // at least 60% of its size
            h.Run(c.later);
            drawn = h.runtime->DrawnTextOf(*h.Find(c.stays).GetComponent<engine::Text>());
            ASSERT_TRUE(drawn.has_value());
            EXPECT_GE(drawn->item.color.a, 0.9f);
        }
    }
}
