/*
 * Feeds argument lists, without a program name, to Parse and checks the Parsed value that comes
 * back. Its action tells whether to run, show help, show the version or report an error; the
 * options matter for a run, and the error text for a refusal. The tests go from accepted spellings
 * through the end of the options to a table of refusals, and last to the options that imply a run
 * without a window. No test depends on another.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using command_line::Parse;
using Action = command_line::Parsed::Action;

namespace {

// The macro has to be a string literal, as it is joined to "/tests" at compile time. The folder
// serves as a path that exists but is not a file, which --script must refuse.
const std::string kFolder = SNAILBRAIN_SOURCE_DIR "/tests";

TEST(CommandLine, ValuesTakeTheNextArgumentOrFollowAnEqualsSign) {
    // The same four settings in both spellings, so one set of expectations covers both.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--seed", "5", "--windowed", "800x600", "--prefs", "p.prefs", "--assets", "a"},
             {"--seed=5", "--windowed=800x600", "--prefs=p.prefs", "--assets=a"},
         }) {
        const auto parsed = Parse(args);
        // Stops the test here on a refusal, printing the parser's reason, instead of going on to
        // compare options that were never filled in.
        ASSERT_EQ(parsed.action, Action::Run) << parsed.error;
        EXPECT_EQ(parsed.options.runtime.seed, 5u);
        EXPECT_EQ(parsed.options.runtime.width, 800);
        EXPECT_EQ(parsed.options.runtime.height, 600);
        EXPECT_EQ(parsed.options.runtime.preferencesFile, "p.prefs");
        EXPECT_EQ(parsed.options.runtime.assetsDir, "a");
        // Nothing in either list asks for a run without a window, so the flag has to stay off.
        EXPECT_FALSE(parsed.options.runtime.headless);
    }
    // "--screenshot=SECONDS FILE": the first of two values after '=', the second as the next argument;
    // an '=' in a value is the value's own.
    const auto shot = Parse({"--screenshot=1.5", "a=b.png"});
    ASSERT_EQ(shot.action, Action::Run) << shot.error;
    // An exact comparison is fine because 1.5 has an exact binary form; a value such as 0.1 would
    // need more care.
    EXPECT_EQ(shot.options.screenshotSeconds, 1.5f);
    EXPECT_EQ(shot.options.screenshotFile, "a=b.png");
    EXPECT_TRUE(shot.options.runtime.headless);
}

TEST(CommandLine, HelpAndVersionHaveShortForms) {
    for (const char* arg : {"-h", "--help"}) EXPECT_EQ(Parse({arg}).action, Action::Help) << arg;
    for (const char* arg : {"-V", "--version"}) EXPECT_EQ(Parse({arg}).action, Action::Version) << arg;
    // A value that looks like an option is still the value, as getopt takes it.
    EXPECT_EQ(Parse({"--prefs", "--help"}).options.runtime.preferencesFile, "--help");
}

TEST(CommandLine, DoubleDashEndsTheOptionsAndNothingMayFollow) {
    EXPECT_EQ(Parse({"--seed=1", "--"}).action, Action::Run);
    // The game takes no arguments, so whatever follows "--" is refused by name, option-like or not.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--", "--seed=1"}, {"levels.xml"}, {"-"}}) {
        const auto parsed = Parse(args);
        EXPECT_EQ(parsed.action, Action::Error);
        // The last argument is the one refused in each list: for "--" followed by "--seed=1" the
        // message must contain "'--seed=1' is not one". A lone "-" counts as an argument here,
        // though --script accepts it as a value.
        EXPECT_NE(parsed.error.find("'" + args.back() + "' is not one"), std::string::npos) << parsed.error;
    }
}

TEST(CommandLine, EachErrorNamesWhatTheOptionNeeds) {
    // Each row pairs arguments with a part of the message they must give. 4294967296 is 2 to the
    // power 32, one more than an unsigned 32-bit seed can hold. "100x50" is well formed yet
    // refused, so the size is checked as well as the syntax. With "--script=-" and --fullscreen
    // the message must name --script, the option the player typed, and not --headless.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--screenshot", "1"}, "--screenshot needs two values: SECONDS FILE"},
        {{"--screenshot"}, "--screenshot needs two values: SECONDS FILE"},
        {{"--prefs"}, "--prefs needs a value: FILE"},
        {{"--windowed"}, "--windowed needs a value: WxH"},
        {{"--seed="}, "--seed takes a whole number"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--seed", "+1"}, "--seed takes a whole number"},
        {{"--seed", "4294967296"}, "--seed takes a whole number"},
        {{"--windowed", "100x50"}, "--windowed takes a size like 1280x720"},
        {{"--windowed", "800x"}, "--windowed takes a size like 1280x720"},
        {{"--screenshot", "-1", "a.png"}, "--screenshot takes SECONDS"},
        {{"--screenshot", "1", ""}, "--screenshot needs a file name"},
        {{"--script", kFolder}, "--script needs a file, and"},
        {{"--prefs="}, "--prefs needs a file name"},
        {{"--assets="}, "--assets needs a folder"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--help=me"}, "--help takes no value"},
        {{"--bogus=1"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--fullscreen", "--windowed", "800x600"}, "--fullscreen and --windowed contradict each other"},
        {{"--fullscreen", "--headless"}, "--fullscreen needs a window, and --headless"},
        {{"--script=-", "--fullscreen"}, "--fullscreen needs a window, and --script"},
        {{"--script=-", "--screenshot", "1", "a.png"}, "--screenshot and --script are two runs"},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.args);
        EXPECT_EQ(parsed.action, Action::Error) << c.says;
        // Looks for a part of the message, so the wording around it can change without breaking
        // the row.
        EXPECT_NE(parsed.error.find(c.says), std::string::npos)
            << "expected '" << c.says << "', got '" << parsed.error << "'";
    }
}

TEST(CommandLine, ARunWithAScriptOrAScreenshotIsHeadless) {
    // A window size is accepted although no window opens, unlike --fullscreen, which is refused
    // together with --script.
    const auto parsed = Parse({"--script", "-", "--windowed=320x180"});
    ASSERT_EQ(parsed.action, Action::Run) << parsed.error;
    EXPECT_TRUE(parsed.options.runtime.headless);
    EXPECT_EQ(parsed.options.script, "-");
    EXPECT_EQ(parsed.options.runtime.width, 320);  // the size of the frames it draws
}

}  // namespace
