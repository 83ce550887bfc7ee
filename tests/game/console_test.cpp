// The automation console's language: tokens, selectors and the exit codes of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/support/GameHarness.h"

using engine::ScriptConsole;
using testing_support::GameHarness;

// Checks the script console from single calls up to whole runs. Tokenizing needs no game; the
// other tests build a GameHarness, a new one for each row where a row is a whole script, so one
// failed run cannot colour the next. Scripts meant to stop early go through the console's own Run,
// which returns a status and leaves its message in the harness's err, while printed answers are
// read back from its out. Resolve and RunLine throw the Failure itself, so those tests catch it.
TEST(Console, TokensSplitOnSpacesQuotesHoldSpacesAndHashStartsAComment) {
    EXPECT_EQ(ScriptConsole::Tokenize(R"(expect Question text "Two words" # note)"),
              (std::vector<std::string>{"expect", "Question", "text", "Two words"}));
    // Inside quotes a hash is plain text and backslash-quote gives a bare quote, so the last token
    // is a # b " c.
    EXPECT_EQ(ScriptConsole::Tokenize(R"(expect X text "a # b \" c")"),
              (std::vector<std::string>{"expect", "X", "text", "a # b \" c"}));
    // Empty quotes still make a token; dropped, this line would look as if its argument were
    // missing.
    EXPECT_EQ(ScriptConsole::Tokenize(R"(expect X text "")"),
              (std::vector<std::string>{"expect", "X", "text", ""}));
    EXPECT_TRUE(ScriptConsole::Tokenize("   # only a comment").empty());
    EXPECT_THROW(ScriptConsole::Tokenize(R"(tap "open)"), ScriptConsole::Failure);
}

TEST(Console, SelectorsMatchTheEndOfAPathAmongActiveObjects) {
    GameHarness h;
    h.StartGame();
    struct Case {
        const char* selector;
        bool includeInactive;
        std::size_t matches;
    };
    // Path parts must be direct neighbours: SecondAnswer lies under AnswerContainer, so
    // GameMenu/SecondAnswer finds nothing. A star stands for one part, giving the four answers but
    // not their captions. An index past the last match gives an empty result, not a failure.
    for (const Case& c :
         {Case{"SecondAnswer", false, 1}, Case{"AnswerContainer/SecondAnswer", false, 1},
          Case{"GameMenu/SecondAnswer", false, 0}, Case{"Caption", false, 4},
          Case{"AnswerContainer/*", false, 4}, Case{"Caption[2]", false, 1}, Case{"Caption[9]", false, 0},
          Case{"ResumeButton", false, 0}, Case{"ResumeButton", true, 1}}) {
        EXPECT_EQ(h.console->Match(c.selector, c.includeInactive).size(), c.matches) << c.selector;
    }
    // Indexes count from zero, so [2] picks the third of the four captions.
    EXPECT_EQ(h.console->Match("Caption[2]", false).front()->parent()->name(), "ThirdAnswer");
    try {
        // Match may return all four captions, but Resolve needs exactly one and names the
        // candidates' paths in its message.
        h.console->Resolve("Caption");
        ADD_FAILURE() << "an ambiguous selector resolved";
    } catch (const ScriptConsole::Failure& failure) {
        EXPECT_EQ(failure.status, ScriptConsole::kScriptError);
        EXPECT_NE(failure.message.find("FirstAnswer/Caption"), std::string::npos) << failure.message;
    }
}

TEST(Console, ARunStopsAtTheFirstFailureWithItsLineAndStatus) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    for (const Case& c :
         {Case{"wait 0.1\n\n# comment\nexpect MainMenu active\n", 1, "t:4: expected MainMenu active"},
          Case{"frames x\n", 2, "t:1: bad whole number 'x'"},
          Case{"wait 2\ntap Nowhere\n", 2, "t:2: no active object matches 'Nowhere'"},
          Case{"key escape\n", 2, "t:1: usage: key back"},
          Case{"wait 1.8\ntap PlayButton\nexpect round 0\nexpect round 3\n", 1,
               "t:4: expected round 3, found 0"},
          Case{"wait 1.8\nexpect sound none\nquit\nexpect sound boom\n", 0, ""}}) {
        GameHarness h;
        std::istringstream script(c.script);
        EXPECT_EQ(h.console->Run(script, "t"), c.status) << c.script;
        EXPECT_NE(h.err.str().find(c.message), std::string::npos) << h.err.str();
    }
}

// A script is read up to its limit: one that fits runs whole, its last line with or without an end of
// line; one byte more is refused where it passes, after the lines before it ran.
TEST(Console, AScriptIsReadUpToItsLimitAndRefusedBeyondIt) {
    struct Case {
        const char* script;
        int status;
        const char* message;
    };
    // The rows are 18, 19, 20 and 24 bytes long. In the third only the final newline is over the
    // limit; in the fourth the limit falls inside the second line, which is refused rather than
    // run cut short.
    const std::size_t limit = 19;
    for (const Case& c : {Case{"wait 0.1\n\nframes 1", 0, ""}, Case{"wait 0.1\nframes 1\n\n", 0, ""},
                          Case{"wait 0.1\nframes 123\n", 2, "t:2: the script goes on past 19 bytes"},
                          Case{"frames 1\nexpect MainMenu", 2, "t:2: the script goes on past 19 bytes"}}) {
        GameHarness h;
        std::istringstream script(c.script);
        EXPECT_EQ(h.console->Run(script, "t", limit), c.status) << c.script;
        EXPECT_NE(h.err.str().find(c.message), std::string::npos) << h.err.str();
    }
}

TEST(Console, PrintDescribesAnObjectAsBugReportsQuoteIt) {
    GameHarness h;
    h.StartGame();
    h.Run("print QuestionNumber");
    EXPECT_EQ(h.out.str(),
              "MainCanvas/GameMenu/TopContainer/NumberContainer/QuestionNumber active=true "
              "name=QuestionNumber text=\"1\" "
              "color=0.87,0,0.01,1 anchored=0,2\n");
}

TEST(Console, SceneObjectsAreDescribedAndCheckedByWorldPositionAndColliderBox) {
    GameHarness h("");
    h.StartGame();
    h.Run("goto 10\nwait 0.5");
    engine::GameObject& flame = h.Find("flame", false);
    const engine::Vec3 at = flame.transform().position();
    // Drops what earlier commands printed, so the searches below see only this print.
    h.out.str("");
    h.Run("print flame");
    EXPECT_NE(h.out.str().find(" at="), std::string::npos) << h.out.str();
    EXPECT_NE(h.out.str().find(" box="), std::string::npos) << h.out.str();
    // Being 0.04 off on both axes still passes, while 0.2 on x alone fails below: the tolerance
    // lies between.
    h.Run("expect flame at " + std::to_string(at.x + 0.04f) + " " + std::to_string(at.y - 0.04f));
    std::istringstream off("expect flame at " + std::to_string(at.x + 0.2f) + " " + std::to_string(at.y));
    EXPECT_EQ(h.console->Run(off, "t"), engine::ScriptConsole::kExpectationFailed);
}

TEST(Console, WhereGivesTheWindowPixelFromTheTopLeftThatATapOnTheObjectLandsOn) {
    // Upright and letterboxed, so a point measured from the wrong corner or without the bars misses.
    GameHarness h("numbered95", "", 600, 1000);
    h.Run("wait 1.8");
    const auto where = [&h](const std::string& selector) {
        h.out.str("");
        h.Run("where " + selector);
        std::istringstream words(h.out.str());
        engine::Vec2 at{-1, -1};
        words >> at.x >> at.y;
        return at;
    };
    const engine::Vec2 play = where("PlayButton");
    EXPECT_GT(play.y, 500) << "the Play button sits below the middle of the screen";
    // The console's y runs down from the top and the pointer's runs up from the bottom, hence the
    // flip by the window's height of 1000.
    h.runtime->PointerDown({play.x, 1000 - play.y});
    h.Run("frames 1");
    h.runtime->PointerUp({play.x, 1000 - play.y});
    h.Run("wait 0.6\nexpect QuestionNumber text \"1\"");
    const engine::Vec2 first = where("FirstAnswer"), fourth = where("FourAnswer");
    EXPECT_LT(first.x, fourth.x);
    EXPECT_LT(first.y, fourth.y) << "y grows downwards";
    // At 600 wide the 1280 x 720 picture is 337.5 high, leaving a bar of 331.25 above it.
    EXPECT_GT(first.y, (1000 - 600 * 720.0f / 1280) / 2) << "below the top bar";
}

// goto counts levels from 1 and rounds from 0, so goto 32 is round 31. Waiting a full second
// outlasts the replaced transition, which would otherwise show up as round 32.
TEST(Console, AGotoDuringAWonLevelsTransitionReplacesItAndMovesOnOnlyOnce) {
    GameHarness h;
    h.StartGame();
    // The first level is won; its transition waits 0.35 s before it would move on.
    h.Run("tap FirstAnswer\nexpect sound nextLevelSound\ngoto 32\nwait 1\nexpect round 31\nexpect input on");
    h.Run("tap FourAnswer\nexpect sound nextLevelSound\nwait 1\nexpect round 32");  // and it plays on
}

TEST(Console, HelpListsEveryCommandAndExpectationWithItsUsageTheGamesOwnToo) {
    GameHarness h;
    // A new check is one row: here one a level designer might add for a script of their own.
    h.console->AddObjectExpectation("named", "expect SELECTOR named PREFIX",
                                    [](const ScriptConsole::Call& call) {
                                        // Must come before args[0] is read; with no argument it
                                        // throws the row's usage, as checked at the end.
                                        call.NeedArguments(1, 1);
                                        // rfind from position 0 can match only at the start,
                                        // making this a prefix test on the selector as typed.
                                        if (call.selector.rfind(call.args[0], 0) != 0)
                                            ScriptConsole::ExpectationFailed("a prefix", call.selector);
                                    });
    h.Run("help");
    const std::string help = h.out.str();
    for (const char* line :
         {"commands:\n", "  tap SELECTOR\n", "  press|moveto SELECTOR\n", "  help\n", "  goto N\n",
          "expectations:\n", "  expect sound NAME\n", "  expect SELECTOR over WIDGET \"WORD\"\n",
          "  expect SELECTOR fits\n", "  expect round N\n", "  expect SELECTOR named PREFIX\n"}) {
        EXPECT_NE(help.find(line), std::string::npos) << line << "in\n" << help;
    }
    std::size_t rows = 0;
    for (const auto* table : {&h.console->commands(), &h.console->expectations()}) rows += table->size();
    // The two extra lines are the headings; the row added above is counted in the table.
    EXPECT_EQ(static_cast<std::size_t>(std::count(help.begin(), help.end(), '\n')), rows + 2)
        << "one line a row";
    h.Run("expect SecondAnswer named Second");
    try {
        h.console->RunLine("expect SecondAnswer named");
        ADD_FAILURE() << "a row's usage is checked";
    } catch (const ScriptConsole::Failure& failure) {
        EXPECT_EQ(failure.message, "usage: expect SELECTOR named PREFIX");
    }
}
