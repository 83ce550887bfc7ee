// The game's languages: which one a locale names and which one the game chooses, the tables of screen
// texts, the catalogue of each language beside its English twin, and the switch in the settings.
#include "catalogue/Language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/ScreenTexts.h"
#include "catalogue/XmlController.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Graphic.h"
#include "tests/support/GameHarness.h"

namespace {

using testing_support::GameHarness;
using testing_support::SourcePath;

// Binary mode hands the parser the bytes as stored, line endings included. A file that cannot be
// opened gives an empty string, not an error, so a caller that needs the file must check for
// content itself.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Language, ALocaleNamesItsLanguageWhateverItsTerritoryEncodingOrModifier) {
    // An empty optional stands for a locale that names no language the game has. That keeps "C",
    // "POSIX" and the empty string apart from a real choice of English, and lets a caller go on to
    // its next candidate.
    const std::vector<std::pair<std::string, std::optional<Language>>> cases = {
        {"es", Language::Spanish},
        {"es_ES.UTF-8", Language::Spanish},
        {"es-419", Language::Spanish},
        {"ES_mx", Language::Spanish},
        {"es@euro", Language::Spanish},
        {"en_GB.UTF-8", Language::English},
        {"en-US", Language::English},
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"fr_FR.UTF-8", std::nullopt},
        {"est_EE", std::nullopt},  // three letters that begin like "es" are another language
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Language, TheFirstOfLcAllLcMessagesAndLangThatIsSetDecides) {
    using Environment = std::map<std::string, std::string>;
    // Each case pairs the variables that are set with the list expected back. A variable set to
    // nothing counts as not set: in the second case the empty LC_ALL is passed over and
    // LC_MESSAGES gives "es_ES". With no variable set the list is empty.
    const std::vector<std::pair<Environment, std::vector<std::string>>> cases = {
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "es_ES"}}, {"fr_FR.UTF-8"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "es_ES"}, {"LANG", "en_US"}}, {"es_ES"}},
        {{{"LANG", "es_AR.UTF-8"}}, {"es_AR.UTF-8"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const Environment& environment = c.first;
        // The lookup is passed in as a function, so the test never touches the process's real
        // environment. It answers as getenv does, with a null pointer for a missing name. The
        // pointer it returns belongs to a string in the case's map, which outlives the call.
        const auto languages = SystemLanguages([&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            return found == environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(languages, c.second);
    }
}

TEST(Language, AskedWinsThenStoredThenTheFirstKnownSystemLanguageThenEnglish) {
    struct Case {
        std::string asked;
        int stored;
        std::vector<std::string> system;
        Language chosen;
    };
    // An empty `asked` means no language was asked for, and a `stored` of 0 that none was chosen.
    // Take the third case: nothing asked, nothing stored, "fr-FR" names no known language, so
    // "es-ES" decides and "en" is not reached. The stored 7 is passed over in the same way and the
    // system's Spanish wins.
    const std::vector<Case> cases = {
        {"es", 1, {"en"}, Language::Spanish},
        {"", 1, {"es-ES"}, Language::English},                 // the settings' choice over the browser's
        {"", 0, {"fr-FR", "es-ES", "en"}, Language::Spanish},  // the first the game knows
        {"", 7, {"es_ES.UTF-8"}, Language::Spanish},           // a stored value that names no language
        {"", 0, {"de_DE"}, Language::English},
        {"", 0, {}, Language::English},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseLanguage(c.asked, c.stored, c.system), c.chosen) << c.asked;
}

TEST(ScreenTexts, ATableReadsItsLinesAndSaysWhatItCannotRead) {
    testing::internal::CaptureStderr();
    const ScreenTexts table = ScreenTexts::Parse(
        "# a comment\r\n\n  menu.play =  Play  \nsettings.reset_done = Done!\\nNew games.\nnot a line\n"
        "Menu.Play = Capitals\nmenu.play = Play again\nlevels.page = Levels {first} to {last}, {first}",
        "ScreenTexts.txt");
    const std::string warnings = testing::internal::GetCapturedStderr();
    // A key given twice keeps its later text, with a warning.
    EXPECT_EQ(table.Get("menu.play"), "Play again");
    EXPECT_EQ(table.Get("settings.reset_done"), "Done!\nNew games.");
    // A placeholder is filled in wherever it stands, so "{first}" gives 1 both times.
    EXPECT_EQ(table.Format("levels.page", {{"first", "1"}, {"last", "40"}}), "Levels 1 to 40, 1");
    // Three keys remain of the five lines with an equals sign: the repeated "menu.play" counts
    // once and the capitalised "Menu.Play" is refused, not folded to lower case.
    EXPECT_EQ(table.texts().size(), 3u);
    EXPECT_NE(warnings.find("ScreenTexts.txt: line 5 is not \"key = text\""), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("line 6 is not"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("line 7 gives \"menu.play\" again"), std::string::npos) << warnings;
}

TEST(ScreenTexts, ATranslationLackingAKeyShowsItInEnglishAndLeavesOutAKeyEnglishHasNot) {
    const ScreenTexts english = ScreenTexts::Parse("menu.play = Play\npause.menu = Menu", "en");
    testing::internal::CaptureStderr();
    // The name given to Over is separate from the one given to Parse. The English table decides
    // which keys exist: "pause.menu" is filled in from it and the misspelt "menu.plya" is dropped,
    // each with a warning.
    const ScreenTexts spanish =
        ScreenTexts::Parse("menu.play = Jugar\nmenu.plya = Typo", "es").Over(english, "ScreenTexts.es.txt");
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(spanish.Get("menu.play"), "Jugar");
    EXPECT_EQ(spanish.Get("pause.menu"), "Menu");
    EXPECT_FALSE(spanish.Has("menu.plya"));
    EXPECT_NE(warnings.find("no text for \"pause.menu\""), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("\"menu.plya\" is not a key the game shows"), std::string::npos) << warnings;
}

// Every language's table says every text the English one does, and nothing else.
TEST(ScreenTexts, TheShippedTablesHaveTheSameKeys) {
    const ScreenTexts english = ScreenTexts::Parse(ReadFile(SourcePath("assets/ScreenTexts.txt")), "en");
    // Without this check a missing English file would read as an empty table, and other empty
    // tables would then match it.
    EXPECT_FALSE(english.texts().empty());
    for (const LanguageInfo& info : Languages()) {
        testing::internal::CaptureStderr();
        // The table is compared as parsed, without Over, which would fill in the missing keys from
        // English and so hide the very difference sought here.
        const ScreenTexts table = ScreenTexts::Parse(
            ReadFile(SourcePath("assets/" + std::string(info.screenTexts) + ".txt")), info.screenTexts);
        const std::string warnings = testing::internal::GetCapturedStderr();
        EXPECT_EQ(warnings, "") << info.screenTexts;
        // Only the keys are compared, since the texts differ by language. The lists must agree in
        // order as well as in content.
        std::vector<std::string> keys, englishKeys;
        for (const auto& [key, text] : table.texts()) keys.push_back(key);
        for (const auto& [key, text] : english.texts()) englishKeys.push_back(key);
        EXPECT_EQ(keys, englishKeys) << info.screenTexts;
    }
}

// Each translated catalogue pairs with the English one record by record: the same level numbers, the same
// winning codes and as many answers, so that every row and scene serves it unchanged.
TEST(Catalogues, EveryRecordOfEachCatalogueLoadsBesideItsEnglishTwin) {
    const engine::Resources resources(SourcePath("assets"));
    // The controller is given the address of a local object, so it must not use these resources
    // once the test has ended.
    XmlController::UseResources(&resources);
    const LevelsContainer english = XmlController::ReadXml("Levels");
    for (const LanguageInfo& info : Languages()) {
        if (info.language == Language::English) continue;
        if (!resources.Locate(info.catalogue)) {
            // GTEST_SKIP returns from the test at once, so the Reset at the end would not be
            // reached from here. The skip also ends the check for the languages that would follow.
            XmlController::Reset();
            GTEST_SKIP() << "assets/" << info.catalogue << ".xml is not written yet";
        }
        testing::internal::CaptureStderr();
        const LevelsContainer translated = XmlController::ReadXml(info.catalogue);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << info.catalogue << " loads with warnings";
        // This must be an ASSERT: the loop below indexes both lists by the English count, and a
        // shorter translation would be read past its end.
        ASSERT_EQ(translated.Levels.size(), english.Levels.size()) << info.catalogue;
        for (std::size_t i = 0; i < english.Levels.size(); ++i) {
            const Level& twin = english.Levels[i];
            const Level& level = translated.Levels[i];
            EXPECT_EQ(level.levelNumber, twin.levelNumber) << info.catalogue << " record " << i + 1;
            EXPECT_EQ(level.correctAnswer, twin.correctAnswer)
                << info.catalogue << " level " << twin.levelNumber;
            EXPECT_EQ(level.Answers.size(), twin.Answers.size())
                << info.catalogue << " level " << twin.levelNumber;
            EXPECT_FALSE(level.question.empty()) << info.catalogue << " level " << twin.levelNumber;
            EXPECT_FALSE(level.solution.empty()) << info.catalogue << " level " << twin.levelNumber;
        }
    }
    XmlController::Reset();
}

TEST(Catalogues, ARecordNamesTheWordsOfItsTargetsByTheRowsWords) {
    testing::internal::CaptureStderr();
    const LevelsContainer container = XmlController::ParseXml(
        "<LevelsContainer><Levels><Level levelNumber=\"13\"><Question>el ratón</Question><Answers>"
        "<Answer>a</Answer></Answers><Correct>-1</Correct><Words><Word for=\"mouse\">ratón</Word>"
        "<Word>sin fila</Word></Words></Level></Levels></LevelsContainer>",
        "Levels.es.xml");
    const std::string warnings = testing::internal::GetCapturedStderr();
    // at() throws when no record was parsed, which fails the test instead of reading a record that
    // is not there.
    const Level& level = container.Levels.at(0);
    EXPECT_EQ(level.WordFor("mouse"), "ratón");
    EXPECT_EQ(level.WordFor("fly"), "fly");  // a word the record does not give is the row's own
    // The second <Word> has no "for" attribute, so it is left out with a warning while the rest of
    // the record still loads.
    EXPECT_EQ(level.words.size(), 1u);
    EXPECT_NE(warnings.find("has a <Word> without the row's word"), std::string::npos) << warnings;
}

// A game whose store says `stored` under "vok_language" (0: nothing stored), on the bilingual stand-in.
class LanguageGame : public testing::Test {
  protected:
    // The order matters: a leftover file is removed first, then the value is written, and only
    // then is the game built on that path. With 0 no file is written at all, as for a first run.
    // The process id keeps tests running side by side off each other's store.
    std::unique_ptr<GameHarness> Start(int stored) {
        m_prefs = std::filesystem::temp_directory_path() /
                  ("snailbrain-language-" + std::to_string(::getpid()) + ".txt");
        std::filesystem::remove(m_prefs);
        if (stored != 0) engine::Preferences(m_prefs).SetInt("vok_language", stored);
        return std::make_unique<GameHarness>("bilingual3", m_prefs.string());
    }
    // Opens the file afresh on each call, so it reports what the game has really written out, not
    // what it holds in memory. It needs m_prefs set first, by Start or by the test.
    int Stored() const { return engine::Preferences(m_prefs).GetInt("vok_language", 0); }
    // The game is a local of the test body, so it is already destroyed when its store is removed
    // here.
    void TearDown() override { std::filesystem::remove(m_prefs); }

    std::filesystem::path m_prefs;
};

TEST_F(LanguageGame, AnOldStoreWithoutTheKeyPlaysInEnglishAndKeepsNothingNew) {
    const auto game = Start(0);
    game->Run("wait 1.8\nexpect PlayButton/Caption text \"Play\"\ntap PlayButton\nwait 0.6");
    game->Run("expect Question text \"What is 1 + 2?\"");
    // Falling back to English is not a choice, so it must not be stored; a later change of the
    // system's language can then still count.
    EXPECT_EQ(Stored(), 0);
}

TEST_F(LanguageGame, TheStoredLanguageIsSpokenFromTheStart) {
    const auto game = Start(2);
    game->Run("wait 1.8\nexpect PlayButton/Caption text \"Jugar\"\ntap PlayButton\nwait 0.6");
    game->Run("expect Question text \"¿Cuánto es 1 + 2?\"\nexpect QuestionNumber text \"1\"");
    // A right answer leads to the next question, which shows that the whole catalogue is Spanish
    // and not just the first record.
    game->Run("tap SecondAnswer\nwait 1.2\nexpect Question text \"¿Cuánto es 2 + 3?\"");
}

// The text a widget holds, shown or not.
std::string TextOf(GameHarness& game, const std::string& selector) {
    // A widget without a Text component gives a marker string, so the comparison fails with a
    // readable message instead of following a null pointer.
    const auto* text = game.Find(selector).GetComponent<engine::Text>();
    return text ? text->text : "(no text)";
}

// The settings' row steps to the next language, stores it and lays the screens out in it at once: the
// texts by key, Continue's and the level select's own, the catalogue of the next game.
TEST_F(LanguageGame, TheSettingsRowSwitchesTheScreensAndTheLevelsAndStoresTheChoice) {
    const auto game = Start(0);
    // The reached level is set so that Continue has a number to show, the "nivel 3" checked below.
    game->Run("pref vok_reach_level 3\nwait 1.8\ntap SettingsButton\nwait 0.5");
    game->Run("expect LanguageButton/Caption text \"English\"\ntap LanguageButton\nwait 0.3");
    // One step from English, which is stored as 1, leads to Spanish, stored as 2.
    EXPECT_EQ(Stored(), 2);
    game->Run(
        "expect LanguageButton/Caption text \"Español\"\nexpect SettingsGlobal/Panel/Title text \"Ajustes\"");
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"PlayButton/Caption", "Jugar"},
        {"ContinueButton/Caption", "Continuar: nivel 3"},
        {"LevelSelect/Panel/PageText", "Niveles del 1 al 3"},
        {"LostLife/Caption", "¡Uy!"},
        {"PausePopUp/Panel/Title", "En pausa"},
    };
    // Read through TextOf because some of these widgets, such as the pause title, are not on
    // screen while the settings are open, yet must already hold the new language.
    for (const auto& [selector, text] : shown) EXPECT_EQ(TextOf(*game, selector), text) << selector;
    game->Run("tap SettingsGlobal/Panel/CloseButton\nwait 0.5\ntap PlayButton\nwait 0.6");
    game->Run("expect Question text \"¿Cuánto es 1 + 2?\"");
    EXPECT_EQ(TextOf(*game, "SolutionText"), "1 + 2 = 3: toca la respuesta 2.");

    // and back, from the menu again
    game->Run("key back\nwait 0.5\ntap PausePopUp/Panel/HomeButton\nwait 1.5\ntap SettingsButton\nwait 0.5");
    // Stepping on from Spanish comes round to English. The store now says 1, not the 0 it began
    // with, because English has been chosen this time.
    game->Run("tap LanguageButton\nwait 0.3");
    EXPECT_EQ(TextOf(*game, "PlayButton/Caption"), "Play");
    EXPECT_EQ(Stored(), 1);
}

TEST_F(LanguageGame, ALanguageAskedForThisRunWinsOverTheStoredOneAndIsNotStored) {
    // Start is not used here because the language must be in the options before the game starts.
    // The path still goes into m_prefs, so that Stored and TearDown work on this file.
    m_prefs = std::filesystem::temp_directory_path() /
              ("snailbrain-language-asked-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(m_prefs);
    // The stored language is English so that it disagrees with the one asked for; otherwise the
    // test could not tell which of them won.
    engine::Preferences(m_prefs).SetInt("vok_language", 1);
    engine::RuntimeOptions options = GameOptions();
    options.headless = true;
    options.assetsDir = SourcePath("tests/data/bilingual3");
    options.preferencesFile = m_prefs;
    options.language = "es";
    const auto runtime = ::StartGame(options, std::make_unique<engine::sdl::SdlBackend>());
    engine::ScriptConsole console(*runtime, std::cout, std::cerr);
    AddGameCommands(console);
    std::istringstream script("wait 1.8\nexpect PlayButton/Caption text \"Jugar\"\n");
    EXPECT_EQ(console.Run(script, "asked"), 0);
    // Still 1: the language asked for holds for this run and leaves the player's own choice as it
    // was.
    EXPECT_EQ(Stored(), 1);
    // XmlController is used through static calls, so what this game set in it would otherwise
    // carry over to the next test in the process.
    XmlController::Reset();
}

}  // namespace
