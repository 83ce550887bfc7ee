// The furthest level reached, as the menu and the level select show it, and a store that another
// game changed while this one was behind it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Graphic.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

std::filesystem::path FreshPreferences(const char* name) {
    const auto file = std::filesystem::temp_directory_path() / (std::string("snailbrain-progress-") + name +
                                                                "-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(file);
    return file;
}

}  // namespace

TEST(Progress, ContinueOffersTheFurthestLevelReachedOnlyBeyondWherePlayStarts) {
    struct Case {
        int reached;     // stored "vok_reach_level"; 0 for absent
        int checkpoint;  // stored "vok_checkpoint"
        int continueAt;  // 0: no Continue
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{2, 0, 2}, Case{43, 0, 43}, Case{30, 1, 0},
                          Case{31, 1, 31}, Case{500, 0, 95}, Case{-3, 0, 0}}) {
        SCOPED_TRACE("reached " + std::to_string(c.reached) + ", checkpoint " + std::to_string(c.checkpoint));
        const auto file = FreshPreferences("continue");
        {
            engine::Preferences seed(file);
            if (c.reached) seed.SetInt("vok_reach_level", c.reached);
            seed.SetInt("vok_checkpoint", c.checkpoint);
        }
        {
            GameHarness h("numbered95", file.string());
            h.Run("wait 1.8");
            EXPECT_EQ(h.Find("ContinueButton").activeSelf(), c.continueAt > 0);
            if (c.continueAt > 0) {
                h.Run("expect ContinueButton/Caption text \"Continue: level " + std::to_string(c.continueAt) +
                      "\"\ntap ContinueButton\nwait 0.6");
                EXPECT_EQ(h.game()._currentRound, c.continueAt - 1);
            }
        }
        std::filesystem::remove(file);
    }
}

TEST(Progress, WhatAnotherGameStoredShowsWhenTheWindowComesBack) {
    const auto file = FreshPreferences("refocus");
    {
        GameHarness h("numbered95", file.string());
        h.Run("wait 1.8\nexpect ContinueButton inactive");
        h.Run("tap LevelsButton\nwait 0.5\ntap NextPage\nexpect Badge60/Lock active");
        {
            // Another game on the same file goes further and turns the sound off.
            engine::Preferences other(file);
            other.SetInt("vok_reach_level", 60);
            other.SetInt("vok_music", 0);
        }
        h.Run("wait 0.5\nexpect Badge60/Lock active");  // nothing is read behind the player's back
        h.runtime->Focus(false);
        h.runtime->Focus(true);
        h.Run("frames 1\nexpect Badge60/Lock inactive\nexpect Badge61/Lock active");
        EXPECT_EQ(h.runtime->audio().listenerVolume(), 0);
        h.Run("tap BackButton\nwait 1\nexpect ContinueButton/Caption text \"Continue: level 60\"");
    }
    std::filesystem::remove(file);
}
