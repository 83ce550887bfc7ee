// The staging rows on the game's own catalogue: every row names only what exists, the sequences and
// delayed calls a level starts end with the level, and the rows that rename, turn or switch off
// parts of the screen put them back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/platform/Application.h"
#include "flow/GameController.h"
#include "scene/LevelSprites.h"
#include "staging/LevelRows.h"
#include "staging/LevelsController.h"
#include "staging/StagingVocabulary.h"
#include "tests/support/GameHarness.h"

using testing_support::GameHarness;

namespace {

constexpr const char* kOwnCatalogue = "";

int AnswersNamed(GameController& game, const std::string& name) {
    return static_cast<int>(
        std::count_if(game.m_answers._answerObjects.begin(), game.m_answers._answerObjects.end(),
                      [&](const engine::GameObject* answer) { return answer->name() == name; }));
}

bool StandardNames(GameController& game) {
    for (std::size_t i = 0; i < 4; ++i)
        if (game.m_answers._answerObjects[i]->name() != AnswerButtons::kNames[i]) return false;
    return true;
}

}  // namespace

TEST(LevelRows, EveryRowNamesOnlyPiecesPicturesAndParentsThatExist) {
    GameHarness h(kOwnCatalogue);
    h.StartGame();
    LevelsController& staging = h.staging();
    int previous = 0;
    for (const level_rows::LevelRow& row : level_rows::All()) {
        EXPECT_GT(row.number, previous) << "rows are kept in rising order";
        previous = row.number;
        h.game()._currentRound = row.number - 1;
        staging::Vocabulary words(staging);
        if (row.setUp) row.setUp(words);
        if (row.checkOut) row.checkOut(words);
        std::string missing;
        for (const std::string& what : words.missing()) missing += " " + what;
        EXPECT_TRUE(words.missing().empty())
            << "level " << row.number << " names what is not there:" << missing;
        staging.ResetPrefabs();
    }
    EXPECT_EQ(level_rows::Find(4), nullptr);
    EXPECT_EQ(level_rows::Find(96), nullptr);
    ASSERT_NE(level_rows::Find(44), nullptr);
    EXPECT_EQ(level_rows::Find(44)->setUp, nullptr);  // watched on every step, staged by nothing
}

// What a level's sequences or delayed calls would do if they outlived it, left early.
TEST(LevelSequences, NoSequenceOrDelayedCallActsOnTheLevelAfterTheOneThatStartedIt) {
    struct Case {
        int level;
        const char* check;  // a console check on the next level, well after the sequence would have acted
    };
    for (const Case c : {Case{74, "expect FourAnswer active"},    // the puppy's count renames an answer
                         Case{77, "expect CheckPoint inactive"},  // the checkpoint notice pops up
                         Case{62, "expect sound none"}}) {        // five quiet seconds answer the level
        GameHarness h(kOwnCatalogue);
        h.StartGame();
        h.Run("goto " + std::to_string(c.level) + "\nwait 0.3\ngoto " + std::to_string(c.level + 2) +
              "\nwait 6");
        h.Run(c.check);
        EXPECT_TRUE(StandardNames(h.game())) << "level " << c.level;
        EXPECT_EQ(h.scene().runningRoutineCount(), 0u) << "level " << c.level;
    }
}

// Each jump is an arc the eye can follow: high in the middle of its time in the air, back on the
// ground for a pause before the next.
TEST(LevelSequences, ThePuppyJumpsItsCountThenTheAnswerInThatPlaceWinsAndThePuppyIsBackWhereItWas) {
    constexpr float kJump = LevelsController::kWoofAirTime + LevelsController::kWoofRest;
    for (int times : {1, 2, 3}) {
        GameHarness h(kOwnCatalogue);
        h.StartGame();
        h.Run("goto 74");
        LevelsController& staging = h.staging();
        staging.StopCoroutine("Woof");
        staging.StartCoroutine("Woof", staging.Woof(times));
        const engine::Vec2 start = staging._prefabTransforms[1]->anchoredPosition();
        auto height = [&] { return staging._prefabTransforms[1]->anchoredPosition().y - start.y; };
        h.Run("wait " + std::to_string(LevelsController::kWoofStart - 0.05f));
        EXPECT_EQ(height(), 0) << times << ": still before the first jump";
        for (int jump = 0; jump < times; ++jump) {
            h.Run("wait " + std::to_string(0.05f + LevelsController::kWoofAirTime / 2));  // mid-air
            EXPECT_GT(height(), 0.8f * LevelsController::kWoofHeight) << times << " jumps, jump " << jump;
            h.Run("wait " + std::to_string(LevelsController::kWoofAirTime / 2 + 0.05f));  // landed
            EXPECT_EQ(staging._prefabTransforms[1]->anchoredPosition(), start)
                << times << " jumps, jump " << jump;
            EXPECT_TRUE(StandardNames(h.game())) << times << " jumps: no answer before the last one ends";
            h.Run("wait " + std::to_string(LevelsController::kWoofRest - 0.1f));  // before the next
        }
        h.Run("wait 0.1");
        EXPECT_EQ(h.game().m_answers._answerObjects[static_cast<std::size_t>(times - 1)]->name(),
                  "AnswerZero")
            << times << " jumps, after " << LevelsController::kWoofStart + kJump * static_cast<float>(times)
            << " s";
        EXPECT_EQ(AnswersNamed(h.game(), "AnswerZero"), 1);
        EXPECT_EQ(staging._prefabTransforms[1]->anchoredPosition(), start);
    }
}

TEST(LevelSequences, TheRedHighlightRunsAcrossTheAnswersAndComesBackToTheFirst) {
    GameHarness h(kOwnCatalogue);
    h.StartGame();
    h.Run("goto 75");
    GameController& game = h.game();
    const engine::Color ink = game.m_answers.restingCaptionColour;
    const engine::RectTransform& bulb = *h.staging()._prefabTransforms[0];
    // The first highlight is shown at once, then every 0.12 s the next one; the red answer's caption
    // is white and the bulb sits on its left end, a sign that is not a colour.
    for (std::size_t step = 0; step < 5; ++step) {
        const std::size_t red = step % 4;
        for (std::size_t n = 0; n < 4; ++n) {
            EXPECT_EQ(game.m_answers._answerObjects[n]->name(), n == red ? "AnswerZero" : "MinusOne") << step;
            EXPECT_EQ(game.m_answers._answerImage[n]->color,
                      n == red ? (engine::Color{0.78f, 0, 0, 1}) : engine::Color::White());
            EXPECT_EQ(game.m_answers._answerTexts[n]->color, n == red ? engine::Color::White() : ink) << step;
        }
        const engine::RectTransform& lit = *game.m_answers._answerTransform[red];
        EXPECT_EQ(bulb.anchoredPosition().y, lit.anchoredPosition().y) << step;
        EXPECT_LT(bulb.anchoredPosition().x, lit.anchoredPosition().x - lit.sizeDelta.x / 4) << step;
        EXPECT_GT(bulb.anchoredPosition().x, lit.anchoredPosition().x - lit.sizeDelta.x / 2) << step;
        h.Run("wait 0.12");
    }
    // A wrong answer, or leaving, takes the white caption off with the red.
    h.Run("tap AnswerContainer/MinusOne[0]\nexpect sound errorSound");
    h.Run("goto 76");
    EXPECT_TRUE(StandardNames(game));
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(game.m_answers._answerImage[n]->color, engine::Color::White());
        EXPECT_EQ(game.m_answers._answerTexts[n]->color, ink);
    }
}

TEST(LevelRows, RestagedAfterAWrongAnswerTurnedHiddenAndRewiredPartsAreSetUpAgain) {
    GameHarness h(kOwnCatalogue);
    h.StartGame();
    GameController& game = h.game();
    LevelsController& staging = h.staging();
    // 45: upside down again after the reset set every turn back to zero.
    h.Run("goto 45\nwait 0.4\ntap FirstAnswer\nexpect sound errorSound");
    EXPECT_EQ(staging.m_questionText->transform().localEulerAngles, (engine::Vec3{180, 0, 0}));
    EXPECT_EQ(game.m_answers._answerTransform[3]->transform().localEulerAngles, (engine::Vec3{0, 0, 180}));
    h.Run("wait 0.6\ntap SecondAnswer\nexpect sound nextLevelSound");
    EXPECT_EQ(staging.m_questionText->transform().localEulerAngles, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(game.m_answers._answerTransform[3]->transform().localEulerAngles, (engine::Vec3{0, 0, 0}));

    // 26: the badge's border hidden again, the ring back on the number.
    h.Run(
        "wait 1\ngoto 26\nwait 0.5\ndrag NumberContainer/MinusOne to WhiteSpace2\nexpect sound errorSound\n"
        "expect NumberBorder inactive\nexpect NumberContainer/MinusOne anchored 0 0\nwait 0.4\n"
        "expect NumberContainer/MinusOne anchored 0 0");

    // 43: the reset gives all four answers their own listener back, the set-up rewires the first
    // and the third again: after a plain wrong answer the first still restarts the game.
    h.Run(
        "wait 1\ngoto 43\nwait 0.5\ntap SecondAnswer\nexpect sound errorSound\nwait 0.6\ntap FirstAnswer\n"
        "frames 1\nexpect GameMenu inactive");
}

TEST(LevelRows, LevelFiftyEightSwitchesThePauseButtonOffAndItsCheckOutOn) {
    GameHarness h(kOwnCatalogue);
    h.StartGame();
    h.Run("goto 58\nwait 0.5");
    EXPECT_FALSE(h.staging().m_pauseHomeButton->interactable);
    h.Run("tap PauseHomeButton/MinusOne\nexpect sound nextLevelSound\nexpect PausePopUp inactive");
    EXPECT_TRUE(h.staging().m_pauseHomeButton->interactable);
}

TEST(LevelRows, TheEnlargedThirdCaptionOfLevelsOneAndSeventeenIsPutBackWhenTheyAreLeft) {
    GameHarness h(kOwnCatalogue);
    h.StartGame();
    GameController& game = h.game();
    const float normal = h.game().m_answers.restingFontSize;
    EXPECT_EQ(game.m_answers._answerTexts[2]->fontSize, 110);
    h.Run("tap ThirdAnswer\nexpect sound nextLevelSound\nwait 1");
    EXPECT_EQ(game.m_answers._answerTexts[2]->fontSize, normal);
    h.Run("goto 17\nwait 0.4");
    EXPECT_EQ(game.m_answers._answerTexts[2]->fontSize, 110);
    h.Run("tap FirstAnswer\nexpect sound errorSound");  // restaged: still large
    EXPECT_EQ(game.m_answers._answerTexts[2]->fontSize, 110);
    h.Run("wait 0.6\ngoto 20");
    EXPECT_EQ(game.m_answers._answerTexts[2]->fontSize, normal);
}

TEST(LevelRows, TheBackgroundIsRememberedOnlyDuringLevelSixtyFourAndAnswersItWhenItIsNextStaged) {
    GameHarness h(kOwnCatalogue);
    h.StartGame();
    h.Run("goto 63");
    h.staging().OnApplicationPause(true);
    h.Run("expect pref vok_64 0\ngoto 64");
    h.staging().OnApplicationPause(true);
    h.Run("expect pref vok_64 1\nframes 1\nexpect sound nextLevelSound\nexpect pref vok_64 0");
    // Stored by an earlier run that closed while in the background: the level answers itself.
    h.Run("wait 1\npref vok_64 1\ngoto 64\nframes 1\nexpect sound nextLevelSound");
}

TEST(LevelRows, TheCoinsOfLevelTwentyThreeCannotBeTappedUntilTheRainbowIsMovedOffThem) {
    GameHarness h(kOwnCatalogue);
    h.StartGame();
    h.Run(
        "goto 23\nwait 0.5\ntap AnswerContainer/AnswerZero\nexpect sound none\n"
        "dragby Arcoiris 0 230\nwait 0.3\ntap AnswerContainer/AnswerZero\nexpect sound nextLevelSound");
}

// The pictures' list is the design table's: each index names its file there, and each file is an
// SVG with a size the game can fit into a piece.
TEST(LevelPictures, EveryPictureTheRowsNameIsDrawnAndListedInTheDesignTable) {
    std::ifstream table(testing_support::SourcePath("assets/levels.md"));
    const std::string design((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
    GameHarness h(kOwnCatalogue);
    const std::vector<const engine::render::Sprite*>& sprites = h.staging().m_sprites;
    ASSERT_EQ(sprites.size(), level_sprites::Files().size());
    ASSERT_EQ(sprites.size(), 68u);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const std::string file = level_sprites::Files()[i];
        EXPECT_NE(design.find("| " + std::to_string(i) + " | `" + file + "` |"), std::string::npos)
            << "sprite " << i << " (" << file << ") is not in table 2 of assets/levels.md";
        ASSERT_NE(sprites[i], nullptr);
        EXPECT_GT(sprites[i]->nativeSize().x, 0) << file << " is missing or has no size";
        EXPECT_GT(sprites[i]->nativeSize().y, 0) << file;
    }
}
