/*
 * Turns the program's arguments into a Parsed value, or into one message saying what is wrong.
 * Parse walks the arguments once: it finds each option's row in kOptions, gathers as many values
 * as the row asks for and hands them to Apply, which checks them and stores them over the caller's
 * defaults. Checks that span several options wait until the walk is over, so the order of the
 * arguments does not matter to them. The first problem found ends the reading, and the result then
 * carries none of the options read before it.
 */
#include "app/CommandLine.h"

#include <cstdlib>
#include <filesystem>

#include "catalogue/Language.h"

namespace command_line {

// The raw string is printed as it stands, so its text begins right after the parenthesis and ends
// with a newline. Nothing ties it to kOptions: a new or changed option has to be written in both.
// The header's extern declaration gives this const pointer external linkage, without which main
// could not link to it.
const char* const kUsage = R"(Usage: snailbrain [OPTION]...

A trick-quiz game: 95 levels, many with a hidden trick.

Options:
  --windowed=WxH             open a window of that size (default 1280x720)
  --fullscreen               fill the screen
  --headless                 no window and no sound (with --screenshot or --script)
  --assets=DIR               the assets folder (default: the one installed with the game)
  --prefs=FILE               the stored preferences file (default: the player's own; a headless
                             run without --prefs uses a fresh temporary one)
  --seed=N                   fix the random numbers
  --language=LANG            play in LANG for this run: en (English) or es (Spanish); by
                             default the one chosen in the settings, else the system's
                             (LC_ALL, LC_MESSAGES, LANG), else English; headless runs
                             play in English unless told
  --screenshot SECONDS FILE  run SECONDS of game time headless, write the frame as PNG, exit
  --script=FILE              run an automation script headless ("-" reads standard input)
  --reduced-motion           less motion unless the player's settings say otherwise, as when the
                             system asks for it (a browser's prefers-reduced-motion)
  -h, --help                 show this help and exit
  -V, --version              show the version and exit

An option's value follows it as the next argument or after '='; "--" ends the options.

Files:
  ~/.local/share/snailbrain/preferences.txt  the progress and the settings
                             ($XDG_DATA_HOME/snailbrain/ when XDG_DATA_HOME is set)
  ~/.cache/snailbrain/rasters/  pictures drawn before, read back for a quicker start
                             ($XDG_CACHE_HOME/snailbrain/ when XDG_CACHE_HOME is set)

Exit status:
  0  the game ran and ended, or the script ran to its end
  1  the game could not run, or an expectation of the script failed
  2  a command line or a script the game cannot use
)";

namespace {

enum class Id {
    Windowed,
    Fullscreen,
    Headless,
    Assets,
    Prefs,
    Seed,
    Language,
    Screenshot,
    Script,
    ReducedMotion,
    Help,
    Version
};

// One row per option. Parse gathers exactly `count` values before it calls Apply, which indexes
// them without looking at the size, so a row's count and its case in Apply have to change
// together.
struct Spec {  // NOLINT(clang-analyzer-optin.performance.Padding): a few rows, read as they are written
    Id id;
    const char* name;
    char shortName;      // 0: no short form
    const char* values;  // what the option takes, as --help names it; empty: nothing
    int count;           // how many values
};

constexpr Spec kOptions[] = {
    {Id::Windowed, "--windowed", 0, "WxH", 1},  {Id::Fullscreen, "--fullscreen", 0, "", 0},
    {Id::Headless, "--headless", 0, "", 0},     {Id::Assets, "--assets", 0, "DIR", 1},
    {Id::Prefs, "--prefs", 0, "FILE", 1},       {Id::Seed, "--seed", 0, "N", 1},
    {Id::Language, "--language", 0, "LANG", 1}, {Id::Screenshot, "--screenshot", 0, "SECONDS FILE", 2},
    {Id::Script, "--script", 0, "FILE", 1},     {Id::ReducedMotion, "--reduced-motion", 0, "", 0},
    {Id::Help, "--help", 'h', "", 0},           {Id::Version, "--version", 'V', "", 0},
};

// Long names must match in full, with no abbreviations, and a short form is exactly two
// characters: "-h" finds Help, "-hV" finds nothing. The test of shortName keeps rows without a
// short form from matching a dash followed by a zero character.
const Spec* Find(const std::string& name) {
    for (const Spec& spec : kOptions)
        if (name == spec.name ||
            (spec.shortName && name.size() == 2 && name[0] == '-' && name[1] == spec.shortName))
            return &spec;
    return nullptr;
}

// For "1280x720" x is 4, and stoi must use all 4 characters before it and all 3 after it, so
// "1280x720p" is refused. A missing or overflowing number makes stoi throw, which counts as a bad
// size too. Width and height may already be overwritten when this returns false.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        std::size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        height = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (...) {
        return false;
    }
    return width >= 160 && height >= 90 && width <= 16384 && height <= 16384;
}

// A path option's value: refused when empty, or when it names a folder where a file is wanted.
std::string FileProblem(const std::string& option, const std::string& path) {
    if (path.empty()) return option + " needs a file name, not an empty one";
    std::error_code error;
    // With an error code the test does not throw, and a path that does not exist yet is no folder,
    // so it passes: a screenshot's file is normally new.
    if (std::filesystem::is_directory(path, error))
        return option + " needs a file, and '" + path + "' is a folder";
    return {};
}

// Applies one option's values; returns what is wrong with them, or nothing.
std::string Apply(const Spec& spec, const std::vector<std::string>& values, Options& options,
                  bool& windowed) {
    const std::string name = spec.name;
    switch (spec.id) {
        case Id::Windowed:
            // The width and height have defaults of their own, so only this flag tells Parse that
            // a window size was asked for.
            windowed = true;
            if (!ParseSize(values[0], options.runtime.width, options.runtime.height))
                return "--windowed takes a size like 1280x720 (WxH, from 160x90 to 16384x16384), not '" +
                       values[0] + "'";
            return {};
        case Id::Fullscreen:
            options.runtime.fullscreen = true;
            return {};
        case Id::Headless:
            options.runtime.headless = true;
            return {};
        case Id::ReducedMotion:
            options.runtime.systemReducesMotion = true;
            return {};
        case Id::Assets:
            if (values[0].empty()) return "--assets needs a folder, not an empty name";
            options.runtime.assetsDir = values[0];
            return {};
        case Id::Prefs:
            if (auto problem = FileProblem(name, values[0]); !problem.empty()) return problem;
            options.runtime.preferencesFile = values[0];
            return {};
        case Id::Seed: {
            const std::string& seed = values[0];
            char* end = nullptr;
            // unsigned long long: "-1" wraps to a value above the range on every platform, where an
            // unsigned long of 32 bits (the browser's) would take it for 4294967295.
            const unsigned long long n = std::strtoull(seed.c_str(), &end, 10);
            // The first character has to be a digit because strtoull would itself skip spaces and
            // accept a sign. *end catches what trails the number, as in "12a", and a number too
            // long for the type comes back as its largest value, which the range test refuses.
            if (seed.empty() || seed[0] < '0' || seed[0] > '9' || *end || n > 0xffffffffULL)
                return "--seed takes a whole number from 0 to 4294967295, not '" + seed + "'";
            options.runtime.seed = static_cast<std::uint32_t>(n);
            return {};
        }
        case Id::Language: {
            if (!LanguageOfLocale(values[0])) {
                std::string known;
                for (const LanguageInfo& info : Languages())
                    known += (known.empty() ? "" : ", ") + std::string(info.code);
                return "--language takes one of " + known + ", not '" + values[0] + "'";
            }
            // The text is kept as typed; LanguageOfLocale served only to check it.
            options.runtime.language = values[0];
            return {};
        }
        case Id::Screenshot: {
            const std::string& seconds = values[0];
            char* end = nullptr;
            const float s = std::strtof(seconds.c_str(), &end);
            // Written as !(s >= 0) so that "nan", which strtof accepts, is refused with the
            // negatives; "inf" falls to the upper limit.
            if (seconds.empty() || *end || !(s >= 0) || s > 3600)
                return "--screenshot takes SECONDS (from 0 to 3600) and FILE, not '" + seconds + "'";
            if (auto problem = FileProblem(name, values[1]); !problem.empty()) return problem;
            options.screenshotSeconds = s;
            options.screenshotFile = values[1];
            return {};
        }
        case Id::Script:
            if (auto problem = FileProblem(name, values[0]); !problem.empty()) return problem;
            options.script = values[0];
            return {};
        // Parse returns before Apply for these two; the cases keep the switch complete, so a
        // compiler can warn of an Id without one.
        case Id::Help:
        case Id::Version:
            return {};
    }
    return {};
}

Parsed Failure(std::string error) {
    Parsed parsed;
    parsed.action = Parsed::Action::Error;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

Parsed Parse(const std::vector<std::string>& args, const engine::RuntimeOptions& defaults) {
    Parsed parsed;
    Options& options = parsed.options;
    options.runtime = defaults;
    bool windowed = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is refused here as an option, yet "--script -" works, since the loop below
        // takes the value before this test could see it. After "--" every argument ends here, a
        // second "--" included.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-')
            return Failure("snailbrain takes options only, and '" + arg + "' is not one");

        std::string name = arg;
        std::optional<std::string> attached;  // the value after '=' in "--opt=value"
        // Only the first '=' splits, so "--prefs=a=b" gives the value "a=b". "--prefs=" attaches
        // an empty value, which still counts as given: Apply then refuses it, and no next argument
        // is taken in its place.
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            attached = arg.substr(equals + 1);
        }
        const Spec* spec = Find(name);
        if (!spec) return Failure("unknown option '" + name + "'");
        if (spec->count == 0 && attached)
            return Failure(name + " takes no value, and was given '" + *attached + "'");

        std::vector<std::string> values;
        if (attached) values.push_back(*attached);
        // An attached value is the first of those needed: "--screenshot=2 menu.png" takes 2 from
        // the argument itself and menu.png from the next. Values are taken whatever they look
        // like, even with a leading dash. Advancing i here keeps the outer loop from reading them
        // as options.
        while (static_cast<int>(values.size()) < spec->count && i + 1 < args.size())
            values.push_back(args[++i]);
        // The wording knows one value or two; a row with a count of three would need its own.
        if (static_cast<int>(values.size()) < spec->count)
            return Failure(name + (spec->count == 1 ? " needs a value: " : " needs two values: ") +
                           spec->values);

        // Help and version answer at once: "--help --bogus" shows the help, while "--bogus --help"
        // fails on the first argument.
        if (spec->id == Id::Help) {
            parsed.action = Parsed::Action::Help;
            return parsed;
        }
        if (spec->id == Id::Version) {
            parsed.action = Parsed::Action::Version;
            return parsed;
        }
        if (auto problem = Apply(*spec, values, options, windowed); !problem.empty()) return Failure(problem);
    }

    // Options that cannot hold together are refused rather than one of them silently winning.
    const bool scripted = options.screenshotSeconds || options.script;
    // Fullscreen may also come from the caller's defaults, and it then contradicts --windowed just
    // the same.
    if (options.runtime.fullscreen && windowed)
        return Failure("--fullscreen and --windowed contradict each other: choose one");
    if (options.screenshotSeconds && options.script)
        return Failure(
            "--screenshot and --script are two runs: choose one (a script takes screenshots with its "
            "screenshot command)");
    // Headless is not yet set for a script or a screenshot, hence the separate test of scripted;
    // the message names the option that rules the window out.
    if (options.runtime.fullscreen && (options.runtime.headless || scripted))
        return Failure(std::string("--fullscreen needs a window, and ") +
                       (options.script              ? "--script"
                        : options.screenshotSeconds ? "--screenshot"
                                                    : "--headless") +
                       " runs without one");
    // --headless alone passes here, and main refuses it later.
    if (scripted) options.runtime.headless = true;
    return parsed;
}

}  // namespace command_line
