/*
 * Checks preferences, atomic saves, URL launching, application settings and resource lookup
 * against real files in temporary folders. Messages go to stderr, so many tests capture that
 * stream around a call and search or count what was written. Crashes, dropped privileges and
 * competing games are played out in forked children, which report through exit codes read with
 * waitpid. The application name is state shared by the whole process: file headers and message
 * prefixes depend on it, so it is set before the tests run and the one test that changes it puts
 * it back.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"

namespace fs = std::filesystem;
using engine::Application;
using engine::Preferences;
using engine::Resources;

namespace {

// These tests read and write the files of an application called snailbrain.
class SnailbrainFiles : public testing::Environment {
  public:
    void SetUp() override { engine::SetApplicationName("snailbrain"); }
};
// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// object, so nothing here deletes it.
testing::Environment* const kSnailbrainFiles = testing::AddGlobalTestEnvironment(new SnailbrainFiles);

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    // The process number keeps parallel test runs apart and the counter keeps folders within one
    // run apart. A folder left by an earlier process with the same number is cleared first.
    TempFolder() {
        static std::atomic<int> counter{0};
        m_path = fs::temp_directory_path() /
                 ("snailbrain-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    // Uses the error_code overloads because an exception leaving a destructor would end the test
    // program. Owner rights are added first so that a folder whose own rights were reduced can
    // still be emptied.
    ~TempFolder() {
        std::error_code error;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(m_path, error);
    }
    // Not copyable: the first copy to be destroyed would delete the folder while the other still
    // uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return m_path; }
    fs::path operator/(const fs::path& name) const { return m_path / name; }

  private:
    fs::path m_path;
};

// Creates missing parent folders and replaces what the file held. The text is a string_view, so
// contents with NUL bytes are written in full.
void WriteFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// proves that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sorted, because a directory iterator gives names in no particular order. Folders and links are
// listed too, which lets a test show that nothing extra was left behind.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Finds what the loader set aside by its name prefix, in no particular order. A copy since renamed
// to "restored-" is not counted.
std::vector<fs::path> CorruptCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("preferences.txt.corrupt-"))
            found.push_back(entry.path());
    }
    return found;
}

// Counts matches that do not overlap. The part must not be empty: the search would then advance by
// zero and never end.
std::size_t Count(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The runtime takes the application's name from its options: every message begins with it, and the
// preferences file is named and headed by it, so that the engine names no application of its own.
TEST(ApplicationName, ComesFromTheOptionsAndNamesMessagesAndFiles) {
    TempFolder folder;
    engine::RuntimeOptions options;
    options.headless = true;
    options.applicationName = "otherquiz";
    options.preferencesFile = folder / "prefs.txt";
    {
        // Creating the runtime is what applies the options' name to the whole process, so the
        // checks on messages and on the default path have to come after it.
        const auto runtime = engine::sdl::MakeRuntime(options);
        EXPECT_EQ(engine::ApplicationName(), "otherquiz");
        EXPECT_TRUE(runtime->preferences().SetInt("a", 1));
        // Capturing starts after the runtime exists, so the log begins with the two messages
        // provoked here.
        testing::internal::CaptureStderr();
        engine::LogWarning("careful");
        runtime->preferences().SetInt("not a key", 1);
        const std::string logged = testing::internal::GetCapturedStderr();
        // rfind with position 0 can match at the very start only, so this tests how the log
        // begins. The rest of the key message is left open.
        EXPECT_EQ(logged.rfind("otherquiz: warning: careful\notherquiz: the preference key ", 0), 0u)
            << logged;
        EXPECT_EQ(Preferences::DefaultFileFor("/data/me", nullptr),
                  fs::path("/data/me/otherquiz/preferences.txt"));
    }
    // The key with spaces was refused and left no line; the header carries the name from the
    // options.
    EXPECT_EQ(ReadFile(folder / "prefs.txt"), "# otherquiz preferences 1\na=1\n");
    // Later tests expect the snailbrain header and prefix, so the shared name has to be put back.
    engine::SetApplicationName("snailbrain");
}

// ---------------------------------------------------------------------------------------------------
// Preferences

TEST(Preferences, ValuesSurviveARestartAsSortedText) {
    TempFolder folder;
    const auto file = folder / "data" / "snailbrain" / "preferences.txt";  // folders made on first write
    {
        // This scope ends before the file is read, so the restart below depends on nothing but
        // what is on disk.
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("vok_music"));
        EXPECT_EQ(preferences.GetInt("vok_music", 1), 1);
        EXPECT_TRUE(preferences.SetInt("vok_music", 0));
        EXPECT_TRUE(preferences.SetInt("vok_checkpoint", 1));
        EXPECT_TRUE(preferences.SetInt("b.low", INT_MIN));
        EXPECT_TRUE(preferences.SetInt("a-high", INT_MAX));
        EXPECT_TRUE(preferences.SetInt("vok_checkpoint", 7));  // overwritten, not duplicated
    }
    // Lines are sorted by key, not by when they were set: vok_music was set first and comes last.
    // Both ends of the int range are written in full.
    EXPECT_EQ(ReadFile(file),
              "# snailbrain preferences 1\n"
              "a-high=2147483647\n"
              "b.low=-2147483648\n"
              "vok_checkpoint=7\n"
              "vok_music=0\n");
    // The save goes through a temporary file, and none may remain beside the result.
    EXPECT_EQ(FileNames(file.parent_path()), std::vector<std::string>{"preferences.txt"});

    Preferences restarted(file);
    EXPECT_TRUE(restarted.HasKey("vok_music"));
    EXPECT_EQ(restarted.GetInt("vok_music", 1), 0);
    EXPECT_EQ(restarted.GetInt("vok_checkpoint"), 7);
    EXPECT_EQ(restarted.GetInt("b.low"), INT_MIN);
    EXPECT_EQ(restarted.GetInt("a-high"), INT_MAX);
    EXPECT_EQ(restarted.GetInt("vok_64", -3), -3);

    // Clearing rewrites the file as its header alone and does not remove it, so the next load
    // finds a valid but empty store.
    restarted.DeleteAll();
    Preferences afterDelete(file);
    EXPECT_FALSE(afterDelete.HasKey("vok_music"));
    EXPECT_EQ(ReadFile(file), "# snailbrain preferences 1\n");
}

TEST(Preferences, RefusesBadKeysAndNamesThem) {
    struct Case {
        std::string key;
        std::string shownAs;  // how the message names it
    };
    // The refused keys hold an equals sign, blanks, control characters or bytes outside ASCII, or
    // are empty or one over the limit of 64. The message shows unprintable bytes as \x and two hex
    // digits. The key with a NUL is built with its length, 8, because a plain C string would end
    // at that byte.
    const std::vector<Case> cases{
        {"", "\"\""},
        {"a=b", "\"a=b\""},
        {"with space", "\"with space\""},
        {"tab\tkey", "\"tab\\x09key\""},
        {"new\nline", "\"new\\x0aline\""},
        {std::string("nul\0byte", 8), "\"nul\\x00byte\""},
        {"caf\xc3\xa9", "\"caf\\xc3\\xa9\""},
        {std::string(65, 'k'), std::string(65, 'k')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownAs);
        TempFolder folder;
        Preferences preferences(folder / "preferences.txt");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(preferences.SetInt(c.key, 5));
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(c.shownAs), std::string::npos) << message;
        // A refused key is not kept in memory either, unlike a valid key whose write to disk
        // failed.
        EXPECT_EQ(preferences.GetInt(c.key, 42), 42);
        EXPECT_FALSE(preferences.HasKey(c.key));
        // The refusal comes before any writing, so not even a file with just a header appears.
        EXPECT_FALSE(fs::exists(folder / "preferences.txt"));
    }

    TempFolder folder;
    Preferences preferences(folder / "preferences.txt");
    // The longest key allowed, the counterpart of the refused 65. It must also pass the checks
    // made when the file is read back.
    const std::string longest(64, 'k');
    EXPECT_TRUE(preferences.SetInt(longest, 5));
    EXPECT_EQ(Preferences(folder / "preferences.txt").GetInt(longest), 5);
}

TEST(Preferences, CrashBeforeRenameLeavesThePreviousValue) {
    TempFolder folder;
    const auto file = folder / "preferences.txt";
    ASSERT_TRUE(Preferences(file).SetInt("vok_music", 1));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child alone. A fork copies memory, so the parent's hook stays unset and its
        // own saves run to the end.
        Preferences::s_beforeRenameForTests = [] { ::_exit(0); };  // the power goes here
        Preferences preferences(file);
        // Writes the new content to a temporary file and then reaches the hook, so the process
        // ends with the old file still in place. Since _exit runs no destructors, the child
        // neither tidies its temporary nor deletes the folder the parent still needs.
        preferences.SetInt("vok_music", 0);
        ::_exit(3);  // the hook never ran
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not stop before the rename";
    // The two names are the old file and the temporary. This shows that the child stopped between
    // writing and renaming, not before any writing.
    EXPECT_EQ(FileNames(folder.path()).size(), 2u) << "the new content should sit in a temporary file";

    // Loading after the crash must be silent: a leftover temporary is ordinary and not worth a
    // message to the player.
    testing::internal::CaptureStderr();
    Preferences afterCrash(file);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(afterCrash.GetInt("vok_music", -1), 1);
    // The leftover temporary file is tidied away.
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"preferences.txt"});
}

// In these files not one value can be read, so the whole file is set aside and loading goes on
// with defaults. The value 2147483648 is one above the largest int, which makes that line as bad
// as the one without an equals sign.
TEST(Preferences, BrokenFileIsMovedAsideAndDefaultsUsed) {
    const std::string header = "# snailbrain preferences 1\n";
    struct Case {
        const char* fault;
        std::string content;
    };
    const std::vector<Case> cases{
        {"empty file", ""},
        {"only blank lines", "\r\n\n  \n"},
        {"no line of key=value", "hello\nworld\n"},
        {"a header and only bad lines", header + "a=2147483648\nhello\n"},
        {"comments only, no header", "# my notes\n"},
        {"binary bytes", std::string("\x7f_ELF\0\x01\xff\xfe\n\x13", 11)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        TempFolder folder;
        const auto file = folder / "preferences.txt";
        WriteFile(file, c.content);

        testing::internal::CaptureStderr();
        Preferences preferences(file);
        const std::string message = testing::internal::GetCapturedStderr();
        // One message for the whole file, however many lines in it are bad.
        EXPECT_EQ(Count(message, "is broken"), 1u) << message;
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_EQ(preferences.GetInt("a", 5), 5);

        const auto copies = CorruptCopies(folder.path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadFile(copies[0]), c.content);  // kept byte for byte
        // The original is moved, not copied, which leaves the path free for the next save.
        EXPECT_FALSE(fs::exists(file));

        // The store must still work after the breakage: this write starts a fresh file, and the
        // load that follows finds nothing to complain about.
        EXPECT_TRUE(preferences.SetInt("a", 9));
        testing::internal::CaptureStderr();
        EXPECT_EQ(Preferences(file).GetInt("a"), 9);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

// Files a person, an editor or another build may write: every value that can be read is kept. What
// cannot be read is named by its line, and the file as it was is kept aside before it is written again.
TEST(Preferences, FlawedFileKeepsEveryValueItCanRead) {
    const std::string header = "# snailbrain preferences 1\n";
    const std::string saved = "vok_checkpoint=1\nvok_reach_level=43\n";
    // The content varies, but the two progress values must come out as 1 and 43 in each case. The
    // message and the copy set aside go together: a file read silently leaves no copy.
    struct Case {
        const char* flaw;
        std::string content;
        const char* message;  // a part of the one message; empty for none
        bool keptAside;
    };
    const std::vector<Case> cases{
        // harmless: read as they are, silently
        {"windows line ends", "# snailbrain preferences 1\r\nvok_checkpoint=1\r\nvok_reach_level=43\r\n", "",
         false},
        {"byte-order mark", "\xef\xbb\xbf" + header + saved, "", false},
        {"blank lines", header + "\nvok_checkpoint=1\n\n\nvok_reach_level=43\n\n", "", false},
        {"no newline at the end", header + "vok_checkpoint=1\nvok_reach_level=43", "", false},
        {"spaces around =", header + "vok_checkpoint = 1\n\tvok_reach_level\t=\t43  \n", "", false},
        {"plus signs", header + "vok_checkpoint=+1\nvok_reach_level=+43\n", "", false},
        {"comment lines",
         header + "# the player's own note\nvok_checkpoint=1\n  # another\nvok_reach_level=43\n", "", false},
        {"a later duplicate wins",
         header + "vok_checkpoint=0\nvok_reach_level=5\nvok_checkpoint=1\nvok_reach_level=43\n", "", false},
        {"no header", saved, "", false},
        // lines left out, the rest kept
        {"a junk line", header + "vok_checkpoint=1\nhello\nvok_reach_level=43\n",
         "line 3 is \"hello\", not key=value", true},
        {"value above int32", header + saved + "vok_music=2147483648\n",
         "line 4: the value \"2147483648\" of vok_music", true},
        {"value with junk", header + saved + "vok_music=1x\n", "line 4: the value \"1x\"", true},
        {"empty value", header + "vok_music=\n" + saved, "line 2: the value \"\"", true},
        {"two signs", header + saved + "vok_music=+-1\n", "line 4: the value \"+-1\"", true},
        {"key with a space", header + saved + "my key=1\n", "line 4 is \"my key=1\"", true},
        {"binary after the lines", header + saved + std::string("\0\0\xff", 3),
         "line 4 is \"\\x00\\x00\\xff\"", true},
        {"a newer version", "# snailbrain preferences 2\n" + saved, "a newer version (2)", true},
        {"a newer version with lines of its own", "# snailbrain preferences 3\n" + saved + "vok_music=on\n",
         "line 4: the value \"on\"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flaw);
        TempFolder folder;
        const auto file = folder / "preferences.txt";
        WriteFile(file, c.content);

        testing::internal::CaptureStderr();
        Preferences preferences(file);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(preferences.GetInt("vok_checkpoint"), 1);
        EXPECT_EQ(preferences.GetInt("vok_reach_level"), 43);
        // A bad value is dropped whole: "1x" must not pass as 1, nor "+-1" as -1. The older or
        // plain forms of the file do not mention this key at all.
        EXPECT_FALSE(preferences.HasKey("vok_music"));
        if (*c.message) {
            // Every message starts with the application's name, so counting that prefix counts
            // messages.
            EXPECT_EQ(Count(message, "snailbrain:"), 1u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        } else {
            EXPECT_EQ(message, "");
        }
        const auto copies = CorruptCopies(folder.path());
        ASSERT_EQ(copies.size(), c.keptAside ? 1u : 0u);
        if (c.keptAside) {
            EXPECT_EQ(ReadFile(copies[0]), c.content);  // kept byte for byte
        }

        // The next write (here at once when lines were left out) is the clean format.
        EXPECT_TRUE(preferences.SetInt("vok_music", 0));
        // Whatever the flaw was, the result is the same text: version 1 header, sorted keys, no
        // comments, no blanks and plain line ends.
        EXPECT_EQ(ReadFile(file), header + "vok_checkpoint=1\nvok_music=0\nvok_reach_level=43\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Preferences(file).GetInt("vok_reach_level"), 43);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(Preferences, UnreadableFileAndRepeatedBreakagesAreAllKept) {
    TempFolder folder;
    const auto file = folder / "preferences.txt";

    fs::create_directory(file);  // cannot be read as a file
    // The folder is given some content, so moving it aside has to work for a folder that is not
    // empty.
    WriteFile(file / "inside", "x");
    testing::internal::CaptureStderr();
    Preferences first(file);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("folder"), std::string::npos);
    // Succeeds because the folder has been moved out of the way and its path is free for a real
    // file.
    EXPECT_TRUE(first.SetInt("a", 1));

    // Two more broken files within the same second must not overwrite each other.
    for (const char* junk : {"junk one", "junk two"}) {
        // In the first round this replaces the good file just saved; in the second the path is
        // empty again, because the load before moved the junk away.
        WriteFile(file, junk);
        testing::internal::CaptureStderr();
        Preferences again(file);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(again.HasKey("a"));
    }
    const auto copies = CorruptCopies(folder.path());
    // One folder and two junk files. If two copies made in the same second shared a name, one
    // would be lost and the count would fall short.
    ASSERT_EQ(copies.size(), 3u);
    std::vector<std::string> kept;
    for (const auto& copy : copies) kept.push_back(fs::is_directory(copy) ? "folder" : ReadFile(copy));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"folder", "junk one", "junk two"}));
}

TEST(Preferences, FailedWriteKeepsTheValueAndReportsOnce) {
    // The folder's path is taken by a plain file, so no folder can be made there (even for root).
    TempFolder folder;
    // A plain file stands where the preferences folder should be, so making the folder fails with
    // an error that does not depend on the user's rights.
    WriteFile(folder / "blocked", "a plain file");
    Preferences preferences(folder / "blocked" / "preferences.txt");
    testing::internal::CaptureStderr();
    // Three writes fail, yet the report appears once: a game that saves often would otherwise
    // flood the log with the same complaint.
    EXPECT_FALSE(preferences.SetInt("vok_music", 0));
    EXPECT_FALSE(preferences.SetInt("vok_music", 0));
    EXPECT_FALSE(preferences.SetInt("vok_checkpoint", 1));
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(message, "could not save"), 1u) << message;
    // The default passed here is 1 and the result is 0, so the value must come from memory, where
    // the failed write left it.
    EXPECT_EQ(preferences.GetInt("vok_music", 1), 0);
    EXPECT_EQ(preferences.GetInt("vok_checkpoint"), 1);
}

TEST(Preferences, ReadOnlyFolderMakesSetIntFail) {
    TempFolder folder;
    const auto readOnly = folder / "readonly";
    const auto file = readOnly / "preferences.txt";
    // Written while the folder still accepts files, so that the child has a value to load.
    ASSERT_TRUE(Preferences(file).SetInt("a", 1));
    // The file stays readable to others, because the child may become a different user before
    // loading it. What blocks the save is the folder below, which loses its write permission: a
    // save needs to create a temporary there.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // Root writes anywhere, so the child gives up root before trying.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because a process that has given up root may no longer change its
        // group. Status 77 is this test's own sign for "cannot be tried here".
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
        // The folder may still be writable for this user, and then the failures expected below
        // would not happen.
        if (::access(readOnly.c_str(), W_OK) == 0) ::_exit(77);
        Preferences preferences(file);
        if (preferences.GetInt("a") != 1) ::_exit(10);
        testing::internal::CaptureStderr();
        // Both writes must fail, yet the later value, 3, has to be the one held in memory, and the
        // two failures share one report.
        const bool first = preferences.SetInt("a", 2);
        const bool second = preferences.SetInt("a", 3);
        const std::string message = testing::internal::GetCapturedStderr();
        if (first || second) ::_exit(11);
        if (preferences.GetInt("a") != 3) ::_exit(12);
        if (Count(message, "could not save") != 1) ::_exit(13);
        // A folder that cannot be made names the real reason, not the look at it afterwards.
        testing::internal::CaptureStderr();
        Preferences inside(readOnly / "sub" / "preferences.txt");
        inside.SetInt("a", 1);
        const std::string inner = testing::internal::GetCapturedStderr();
        // Making "sub" is denied, so a later look for it finds nothing there. The message must
        // give the denial, EACCES, and not ENOENT from that second look.
        if (inner.find(std::strerror(EACCES)) == std::string::npos ||
            inner.find(std::strerror(ENOENT)) != std::string::npos)
            ::_exit(14);
        ::_exit(0);
    }
    int status = 0;
    // Checks made in the child would not reach this process's test results, so the outcome travels
    // as an exit status and is judged here.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot make a folder read-only for this user";
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: value not loaded, 11: SetInt succeeded, 12: value not kept, "
           "13: failure not reported exactly once, 14: the folder's error misnamed";
    // The file still holds 1, although the child's memory had moved on to 3.
    EXPECT_EQ(ReadFile(file), "# snailbrain preferences 1\na=1\n");
    EXPECT_EQ(FileNames(readOnly), std::vector<std::string>{"preferences.txt"});
}

// Paths that name something other than a file: each is refused with a message naming what it is, left
// exactly as it was (nothing renamed, nothing written beside it), and the values live on in memory.
// The device is reached through a link: were the fault back, the link would be moved aside, never the
// system's own /dev/null, even for a test run as root.
struct NotAFileCase {
    const char* what;
    // Makes the thing in `folder` and gives the path the game is given; empty to skip the case.
    std::function<fs::path(const fs::path& folder)> make;
    const char* kind;    // in the message
    fs::file_type type;  // of the path itself, afterwards as before
};

TEST(Preferences, APathThatIsNotAFileIsRefusedAndLeftAlone) {
    const std::vector<NotAFileCase> cases = {
        {"a link to a character device",
         [](const fs::path& folder) {
             fs::create_symlink("/dev/null", folder / "preferences.txt");
             return folder / "preferences.txt";
         },
         "a character device", fs::file_type::symlink},
        {"a FIFO",
         [](const fs::path& folder) {
             // Opening a FIFO for reading waits until someone opens it for writing, so a loader
             // that did not check the type first could hang here.
             const auto path = folder / "preferences.txt";
             return ::mkfifo(path.c_str(), 0600) == 0 ? path : fs::path();
         },
         "a FIFO", fs::file_type::fifo},
        {"a socket",
         [](const fs::path& folder) {
             const auto path = folder / "preferences.txt";
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             // The address has a small fixed array for the path. The path needs one place more for
             // its closing NUL, so a length equal to the array's size is already too long.
             if (path.string().size() >= sizeof address.sun_path) return fs::path();
             std::strcpy(address.sun_path, path.c_str());
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             // Binding is what creates the socket file, so a failure here means there is nothing
             // to test with.
             const bool bound =
                 fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             if (fd >= 0) ::close(fd);  // the socket file stays
             return bound ? path : fs::path();
         },
         "a socket", fs::file_type::socket},
        {"a loop of links",
         [](const fs::path& folder) {
             // The two links name each other, relative to their own folder, so following either
             // one never reaches a file.
             fs::create_symlink("other", folder / "preferences.txt");
             fs::create_symlink("preferences.txt", folder / "other");
             return folder / "preferences.txt";
         },
         "loop", fs::file_type::symlink},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        const fs::path path = test.make(folder.path());
        // An empty path counts as a failure here, so a case that could not be set up does not pass
        // unnoticed. The remaining cases still run.
        if (path.empty()) {
            ADD_FAILURE() << "could not make " << test.what;
            continue;
        }
        const auto before = FileNames(folder.path());

        // One capture spans the load, two writes and a clearing, and a single message is expected
        // for the lot: the refusal is reported once and later calls stay quiet.
        testing::internal::CaptureStderr();
        Preferences preferences(path);
        const bool stored = preferences.SetInt("vok_checkpoint", 1);
        // Clears the memory between the two writes without touching the path. That is why
        // vok_music, set afterwards, is the value checked below.
        preferences.DeleteAll();
        const bool storedAgain = preferences.SetInt("vok_music", 0);
        const std::string message = testing::internal::GetCapturedStderr();

        EXPECT_TRUE(preferences.refused());
        EXPECT_FALSE(stored);
        EXPECT_FALSE(storedAgain);
        EXPECT_EQ(preferences.GetInt("vok_music", 1), 0) << "the value is kept in memory";
        EXPECT_EQ(Count(message, "snailbrain:"), 1u) << message;
        EXPECT_NE(message.find(test.kind), std::string::npos) << message;
        EXPECT_NE(message.find(path.string()), std::string::npos) << message;
        // symlink_status does not follow links, so a link that had been replaced by a regular file
        // would show up here.
        EXPECT_EQ(fs::symlink_status(path).type(), test.type);
        EXPECT_EQ(FileNames(folder.path()), before) << "nothing renamed or written in the folder";
    }
}

// A link to the preferences (kept in a synced folder, say) is read and written through: the target
// gets the new content, atomically beside it, and the link stays a link.
struct LinkCase {
    const char* what;
    // The targets are relative, so the system resolves them from the folder that holds the link,
    // not from the directory the tests run in.
    std::vector<std::pair<std::string, std::string>> links;  // name in the folder -> where it points
    std::string target;                                      // relative to the folder
    bool targetExists;
};

TEST(Preferences, ASymbolicLinkIsWrittenThroughToItsTarget) {
    const std::vector<LinkCase> cases = {
        {"a relative link", {{"preferences.txt", "store/real.txt"}}, "store/real.txt", true},
        {"a chain of two links",
         {{"preferences.txt", "middle"}, {"middle", "store/real.txt"}},
         "store/real.txt",
         true},
        {"a link whose target is not written yet",
         {{"preferences.txt", "store/real.txt"}},
         "store/real.txt",
         false},
        {"a link into a folder not made yet",
         {{"preferences.txt", "later/real.txt"}},
         "later/real.txt",
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        // "store" is made for all the cases, whereas "later" is not, so that case also requires
        // the target's folder to be created on writing.
        fs::create_directories(folder / "store");
        if (test.targetExists)
            WriteFile(folder / test.target, "# snailbrain preferences 1\nvok_checkpoint=1\n");
        for (const auto& [name, to] : test.links) fs::create_symlink(to, folder / name);
        const auto link = folder / "preferences.txt";

        testing::internal::CaptureStderr();
        {
            Preferences preferences(link);
            // Without a default GetInt gives 0 for a missing key, which is what a link to a file
            // not yet written must yield.
            EXPECT_EQ(preferences.GetInt("vok_checkpoint"), test.targetExists ? 1 : 0);
            EXPECT_TRUE(preferences.SetInt("vok_music", 0));
            EXPECT_FALSE(preferences.refused());
        }
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message, "");

        // Renaming a temporary onto the link would put a plain file in its place, so the type and
        // the target of each link are both checked.
        for (const auto& [name, to] : test.links) {
            EXPECT_TRUE(fs::is_symlink(folder / name)) << name << " is no longer a link";
            EXPECT_EQ(fs::read_symlink(folder / name), fs::path(to));
        }
        const std::string expected = std::string("# snailbrain preferences 1\n") +
                                     (test.targetExists ? "vok_checkpoint=1\n" : "") + "vok_music=0\n";
        EXPECT_EQ(ReadFile(folder / test.target), expected);
        // Looks in the target's own folder, where the temporary was put. A rename within one
        // folder replaces the file in one step, which a move between file systems could not.
        EXPECT_EQ(FileNames((folder / test.target).parent_path()), std::vector<std::string>{"real.txt"})
            << "the temporary file sits beside the target and is gone";
        EXPECT_EQ(Preferences(link).GetInt("vok_music", 1), 0);
    }
}

// Keys treated as progress: when two games disagree, the greater value survives unless a player
// lowered it knowingly. Other keys follow the latest change.
const std::set<std::string, std::less<>> kProgress{"vok_checkpoint", "vok_reach_level"};

// Two games on one file (two windows, two tabs), each writing in turn from what it holds in memory.
TEST(Preferences, TwoGamesOnOneFileKeepEachOthersProgressAndLatestSettings) {
    TempFolder folder;
    const auto file = folder / "preferences.txt";
    // Both are opened before the file exists, so neither knows what the other will store until it
    // next writes or reloads.
    Preferences first(file), second(file);  // both open before either plays
    first.SetProgressKeys(kProgress);
    second.SetProgressKeys(kProgress);

    EXPECT_TRUE(first.SetInt("vok_reach_level", 32));  // the first reaches level 32 ...
    EXPECT_TRUE(first.SetInt("vok_checkpoint", 1));    // ... past the checkpoint
    // This game has not seen the 32, so its 3 must not replace it. The write still counts as a
    // success.
    EXPECT_TRUE(second.SetInt("vok_reach_level", 3));  // the second, not knowing, plays an early level
    EXPECT_TRUE(second.SetInt("vok_music", 0));        // and turns the sound off
    EXPECT_EQ(ReadFile(file),
              "# snailbrain preferences 1\nvok_checkpoint=1\nvok_music=0\nvok_reach_level=32\n");
    EXPECT_EQ(second.GetInt("vok_checkpoint"), 1) << "a write takes in what the other game stored";

    EXPECT_TRUE(first.SetInt("vok_music", 1));       // a later change of a setting wins
    // This game held 1 itself and lowers it to 0, which marks a deliberate reset. The 3 above came
    // from a game that did not know the larger value.
    EXPECT_TRUE(first.SetInt("vok_checkpoint", 0));  // and a reset is this player's own choice
    EXPECT_EQ(ReadFile(file),
              "# snailbrain preferences 1\nvok_checkpoint=0\nvok_music=1\nvok_reach_level=32\n");

    // Told that the file changed, the second game shows what the first stored.
    EXPECT_TRUE(second.Reload());
    EXPECT_EQ(second.GetInt("vok_music", -1), 1);
    EXPECT_EQ(second.GetInt("vok_checkpoint", -1), 0);
    EXPECT_FALSE(second.Reload()) << "nothing changed since";
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"preferences.txt"});
}

// Browser tabs: each game's file is its own copy of the database, read again before each change is
// copied back (pull, merge, push), as app/browser/pre.js does.
TEST(Preferences, TabsCopyingToOneDatabaseKeepEachOthersChanges) {
    TempFolder folder;
    const auto database = folder / "database" / "preferences.txt";
    WriteFile(database, "# snailbrain preferences 1\nvok_music=1\n");
    // The store is held by pointer because it can be built only after its file has been copied
    // into place, and the pointer lets the Tab be returned from the function that opens it.
    struct Tab {
        fs::path file;
        std::unique_ptr<Preferences> preferences;
    };
    auto open = [&](const char* name) {
        Tab tab{folder / name / "preferences.txt", nullptr};
        fs::create_directories(tab.file.parent_path());
        // The copy comes before the store is built, so a tab starts from what the database holds
        // at that moment.
        fs::copy_file(database, tab.file);
        tab.preferences = std::make_unique<Preferences>(tab.file);
        tab.preferences->SetProgressKeys(kProgress);
        // From here on, a change counts as this tab's own until Stored confirms it. Being written
        // to the tab's own file is not enough, because the next pull overwrites that file.
        tab.preferences->KeepChangesUntilStored();
        return tab;
    };
    const auto pull = [&](Tab& tab) {
        fs::copy_file(database, tab.file, fs::copy_options::overwrite_existing);
    };
    const auto push = [&](Tab& tab) {
        fs::copy_file(tab.file, database, fs::copy_options::overwrite_existing);
    };
    // The order matters. Pull replaces the tab's file with the database, Reload puts the
    // unconfirmed changes back on top of it, and push sends the result. The count is taken before
    // the push, so Stored confirms no change made later than that.
    const auto copyBack = [&](Tab& tab) {
        pull(tab);
        tab.preferences->Reload();
        const auto changes = tab.preferences->changeCount();
        push(tab);
        tab.preferences->Stored(changes);
    };
    Tab first = open("first"), second = open("second");

    first.preferences->SetInt("vok_reach_level", 32);
    first.preferences->SetInt("vok_checkpoint", 1);
    copyBack(first);
    second.preferences->SetInt("vok_music", 0);  // in its own copy, which lacks the first tab's progress
    copyBack(second);
    EXPECT_EQ(ReadFile(database),
              "# snailbrain preferences 1\nvok_checkpoint=1\nvok_music=0\nvok_reach_level=32\n");
    EXPECT_EQ(second.preferences->GetInt("vok_checkpoint"), 1) << "the next Play starts at the checkpoint";

    // A change made while a copy is on its way stays this tab's own until a copy holds it.
    pull(second);
    second.preferences->Reload();
    // The count is taken before the next change, so the confirmation below does not cover that
    // change.
    const auto changes = second.preferences->changeCount();
    second.preferences->SetInt("vok_music", 1);
    push(second);
    second.preferences->Stored(changes);
    // Puts the database in the state of a copy that missed the change: music is 0 although this
    // tab set it to 1. The next round has to bring the 1 back from the tab's unconfirmed changes.
    WriteFile(database, "# snailbrain preferences 1\nvok_checkpoint=1\nvok_music=0\nvok_reach_level=32\n");
    copyBack(second);
    EXPECT_EQ(ReadFile(database),
              "# snailbrain preferences 1\nvok_checkpoint=1\nvok_music=1\nvok_reach_level=32\n");

    // A reset in one tab is the player's choice, not undone by the progress the other tab read.
    first.preferences->SetInt("vok_checkpoint", 0);
    // The first tab goes first, so its 0 is in the database when the second pulls. The second
    // merely read its 1 and has no change of its own to set against it.
    copyBack(first);
    copyBack(second);
    EXPECT_EQ(second.preferences->GetInt("vok_checkpoint", -1), 0);
    EXPECT_EQ(ReadFile(database),
              "# snailbrain preferences 1\nvok_checkpoint=0\nvok_music=1\nvok_reach_level=32\n");
}

TEST(Preferences, GamesWritingAtOnceLoseNoChange) {
    TempFolder folder;
    const auto file = folder / "preferences.txt";
    constexpr int kWrites = 20;
    std::vector<pid_t> games;
    // A save rewrites the whole file, so a game that wrote from stale memory would set the other
    // games' keys back. The private keys reveal that, and the shared progress key is raced for by
    // all three.
    for (const char* own : {"one", "two", "three"}) {
        const pid_t game = ::fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            Preferences preferences(file);
            preferences.SetProgressKeys(kProgress);
            int failed = 0;
            for (int n = 1; n <= kWrites; ++n) {
                failed += preferences.SetInt(own, n) ? 0 : 1;
                failed += preferences.SetInt("vok_reach_level", n) ? 0 : 1;
            }
            ::_exit(std::min(failed, 100));
        }
        games.push_back(game);
    }
    for (const pid_t game : games) {
        int status = 0;
        ASSERT_EQ(::waitpid(game, &status, 0), game);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Preferences after(file);
    // The private keys end at 20 if no write was lost. The shared key must do so as well, although
    // a slow game may still be writing small numbers after a fast one has finished.
    for (const char* own : {"one", "two", "three", "vok_reach_level"})
        EXPECT_EQ(after.GetInt(own), kWrites) << own;
}

TEST(Preferences, ASetAsideFileWithMoreProgressIsOfferedBackOnce) {
    TempFolder folder;
    const auto file = folder / "preferences.txt";
    // The current file stands at level 5, between the set-aside copies at 43 and 3, so just one of
    // those has something better to offer.
    WriteFile(file, "# snailbrain preferences 1\nvok_music=0\nvok_reach_level=5\n");
    // Set aside by an older build for its Windows line ends: the player's real progress.
    const std::string further =
        "# snailbrain preferences 1\r\nvok_checkpoint=1\r\nvok_music=1\r\nvok_reach_level=43\r\n";
    WriteFile(folder / "preferences.txt.corrupt-1700000000", further);
    WriteFile(folder / "preferences.txt.corrupt-1600000000",
              "# snailbrain preferences 1\nvok_reach_level=3\n");
    WriteFile(folder / "preferences.txt.corrupt-1650000000", "junk");

    testing::internal::CaptureStderr();
    {
        Preferences preferences(file);
        // The store learns which keys mean progress here, after the file was loaded, and needs
        // that to judge which copy is further along.
        preferences.SetProgressKeys(kProgress);
        EXPECT_EQ(preferences.GetInt("vok_reach_level"), 43);
        EXPECT_EQ(preferences.GetInt("vok_checkpoint"), 1);
        // The copy says 1 and the current file 0. Progress is taken over from the copy, settings
        // are not.
        EXPECT_EQ(preferences.GetInt("vok_music", -1), 0) << "a setting is the player's current one";
        // Lowers the checkpoint that was just brought back, to set up the check after the restart
        // below.
        preferences.SetInt("vok_checkpoint", 0);  // the player then clears the checkpoint
    }
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(message, "snailbrain:"), 1u) << message;
    EXPECT_NE(message.find("vok_reach_level 43"), std::string::npos) << message;
    // The used copy is renamed, with its bytes unchanged, so it no longer matches the "corrupt-"
    // prefix and is not offered again.
    EXPECT_EQ(ReadFile(folder / "preferences.txt.restored-1700000000"), further);
    EXPECT_EQ(CorruptCopies(folder.path()).size(), 2u) << "the files with less progress stay as they were";

    testing::internal::CaptureStderr();
    // If the copy were offered a second time, its checkpoint of 1 would undo the reset to 0 and a
    // message would appear.
    Preferences restarted(file);
    restarted.SetProgressKeys(kProgress);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(restarted.GetInt("vok_checkpoint", -1), 0) << "offered once, not against the player's reset";
    EXPECT_EQ(restarted.GetInt("vok_reach_level"), 43);
}

// ---------------------------------------------------------------------------------------------------
// Atomic file

// Runs `body` in a child process and gives its exit status (-1 when it did not exit).
int InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// One hour back, which the tidying is expected to treat as old.
void MakeOld(const fs::path& path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
}

TEST(AtomicFile, TidyingRemovesOnlyTemporariesWhoseWriterIsGone) {
    TempFolder folder;
    const auto file = folder / "preferences.txt";
    WriteFile(file, "old");

    // A writer of this process, mid-save and locked: kept by another process however old it looks.
    engine::AtomicFile running(file);
    ASSERT_FALSE(running.failure());
    ASSERT_TRUE(running.Write("new"));
    MakeOld(running.temporary());
    // A writer that died mid-save (its process is gone): removed at once.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) {
        auto* dying = new engine::AtomicFile(file);  // never destroyed: the process dies mid-save
        ::_exit(dying->Write("half") ? 0 : 1);
    }
    int status = 0;
    // Collecting the child matters: until then its process number would still be held by a zombie
    // and would not look gone.
    ASSERT_EQ(::waitpid(dead, &status, 0), dead);
    // A temporary's name holds the writer's process number followed by a dash and a suffix, so
    // this prefix picks out the dead child's file without knowing the suffix.
    const std::string deadWriters = "preferences.txt.tmp-" + std::to_string(dead) + "-";
    // Older builds' names carry no writer: removed only once old.
    WriteFile(folder / "preferences.txt.tmp-Ab12Cd", "fresh, older build");
    WriteFile(folder / "preferences.txt.tmp-Ef34Gh", "old, older build");
    MakeOld(folder / "preferences.txt.tmp-Ef34Gh");
    // Not ours, however old: other names and a link.
    for (const char* name :
         {"preferences.txt.tmp-notes", "other.txt.tmp-1-Ab12Cd", "preferences.txt.tmp-1-Ab12"}) {
        WriteFile(folder / name, "someone else's");
        MakeOld(folder / name);
    }
    // The link's name fits the older pattern and its target is an old file, yet the link must
    // stay.
    fs::create_symlink(folder / "other.txt.tmp-1-Ab12Cd", folder / "preferences.txt.tmp-Ij56Kl");
    const auto before = FileNames(folder.path());
    // Nine entries: the file, the running and the dead writer's temporaries, two from older
    // builds, three with other names, and the link. Taking away the dead writer's and the old one
    // leaves seven.
    ASSERT_EQ(before.size(), 9u);
    std::vector<std::string> expected;
    for (const auto& name : before) {
        if (!name.starts_with(deadWriters) && name != "preferences.txt.tmp-Ef34Gh") expected.push_back(name);
    }
    ASSERT_EQ(expected.size(), 7u);

    // Run in another process because the running writer belongs to this one, and the question is
    // what a stranger may remove. The number removed comes back as the exit status.
    EXPECT_EQ(InChild([&] { return engine::RemoveStaleTemporaries(file); }), 2);
    EXPECT_EQ(FileNames(folder.path()), expected);

    // The commit puts the temporary in the file's place, so "old" gives way to "new" at this point
    // and not at Write.
    EXPECT_TRUE(running.Commit());
    EXPECT_EQ(ReadFile(file), "new");
}

TEST(AtomicFile, ASecondGameStartingMidSaveNeverBreaksTheFirstOnesSave) {
    TempFolder folder;
    const auto file = folder / "preferences.txt";
    // The first value is stored before the fork, so that even the earliest start finds a file to
    // read.
    ASSERT_TRUE(Preferences(file).SetInt("vok_reach_level", 0));
    constexpr int kSaves = 300;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        Preferences first(file);
        int failed = 0;
        for (int n = 1; n <= kSaves; ++n) failed += first.SetInt("vok_reach_level", n) ? 0 : 1;
        ::_exit(std::min(failed, 100));
    }
    // Games starting beside it, each tidying the folder as it loads.
    int starts = 0, seen = 0, status = 0;
    // With WNOHANG the call gives 0 while the writer still runs, and once it has ended collects it
    // and fills in status. The loop therefore lasts exactly as long as the saving does.
    while (::waitpid(writer, &status, WNOHANG) == 0) {
        const int reached = Preferences(file).GetInt("vok_reach_level", -1);
        // Saves count upwards and replace the file as a whole, so a later start may not see a
        // smaller number. A missing value would read as -1 and fail too, because seen begins at 0.
        EXPECT_GE(reached, seen) << "a start found an older save than the one before";
        seen = reached;
        ++starts;
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "saves of the first game failed";
    // Guards against a writer that finishes before a single start took place, which would leave
    // the test proving nothing.
    EXPECT_GT(starts, 0);
    EXPECT_EQ(Preferences(file).GetInt("vok_reach_level"), kSaves);
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"preferences.txt"});
}

TEST(Preferences, DefaultFileFollowsTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // An XDG folder that is unset, empty or relative is passed over for .local/share in the home
    // folder. With no home either, the path becomes relative to the working directory.
    const std::vector<Case> cases{
        {"/data/me", "/home/me", "/data/me/snailbrain/preferences.txt"},
        {"/data/me/", "/home/me", "/data/me/snailbrain/preferences.txt"},
        {nullptr, "/home/me", "/home/me/.local/share/snailbrain/preferences.txt"},
        {"", "/home/me", "/home/me/.local/share/snailbrain/preferences.txt"},
        {"relative/data", "/home/me", "/home/me/.local/share/snailbrain/preferences.txt"},
        {"/data/me", nullptr, "/data/me/snailbrain/preferences.txt"},
        {nullptr, "", "snailbrain/preferences.txt"},
        {nullptr, nullptr, "snailbrain/preferences.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "(unset)") + " / " +
                     (c.home ? c.home : "(unset)"));
        EXPECT_EQ(Preferences::DefaultFileFor(c.xdgDataHome, c.home).lexically_normal(),
                  fs::path(c.expected));
    }

    // And the real one reads the environment.
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied into a string before the variable is changed, since the pointer from getenv may no
    // longer be valid after setenv.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("XDG_DATA_HOME", "/xdg/test", 1);
    EXPECT_EQ(Preferences::DefaultFile(), fs::path("/xdg/test/snailbrain/preferences.txt"));
    // The environment is shared with the tests that follow, so a variable that was unset before is
    // removed again and not left empty.
    if (previous) {
        ::setenv("XDG_DATA_HOME", previous->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

// ---------------------------------------------------------------------------------------------------
// Application

TEST(Application, OpensOnlyWebAddressesWithExactArguments) {
    struct Case {
        std::string url;
        bool opened;
    };
    const std::vector<Case> cases{
        {"https://play.google.com/store/apps/details?id=com.example.snailbrain", true},
        {"http://example.com/path?a=1&b=%20#top", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"-x", false},
        {"--help", false},
        {"", false},
        {"https://", false},
        {"https//example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nfile:///etc/passwd", false},
        {"https://example.com/\t", false},
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0x", 22), false},
        {"https://ex\xc3\xa4mple.com/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.url));
        Application application;
        std::vector<std::vector<std::string>> launched;
        // Stands in for the real launcher, so no browser opens and the exact argument list can be
        // inspected.
        application.SetLauncher([&](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
        testing::internal::CaptureStderr();
        EXPECT_EQ(application.OpenURL(c.url), c.opened);
        const std::string message = testing::internal::GetCapturedStderr();
        if (c.opened) {
            // The address is one argument of its own, not part of a shell command, so characters
            // such as & and # arrive unchanged.
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
            EXPECT_EQ(application.lastOpenedUrl(), c.url);
            EXPECT_EQ(message, "");
        } else {
            EXPECT_TRUE(launched.empty());
            // A refused address is not remembered, unlike one that passed the check but could not
            // be launched.
            EXPECT_EQ(application.lastOpenedUrl(), "");
            EXPECT_NE(message.find("refused"), std::string::npos);
        }
    }
}

TEST(Application, LauncherFailureIsReported) {
    Application application;
    application.SetLauncher([](const std::vector<std::string>&) { return false; });
    testing::internal::CaptureStderr();
    EXPECT_FALSE(application.OpenURL("https://example.com/"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("xdg-open"), std::string::npos);
    // The address was acceptable and is recorded even though the launch failed.
    EXPECT_EQ(application.lastOpenedUrl(), "https://example.com/");
}

TEST(Application, SpawnedProgramsAreReapedWithoutBlocking) {
    ASSERT_TRUE(Application::SpawnWithoutWaiting({"sh", "-c", "exit 0"}));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The reaping call returns how many launched programs are still running and does not wait for
    // them, so it is repeated until it gives 0. The deadline keeps a stuck child from hanging the
    // tests.
    while (Application::ReapFinishedLaunches() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Application::ReapFinishedLaunches(), 0u);
    // With WNOHANG, -1 means that this process has no children left, while 0 would mean that one
    // is still running. Children forked by earlier tests must have been collected for this to
    // hold.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1) << "a child is left unreaped";

    testing::internal::CaptureStderr();
    // A program that does not exist must be reported as a failure to the caller, even though the
    // call does not wait for programs that do start. An empty argument list is refused too.
    EXPECT_FALSE(Application::SpawnWithoutWaiting({"snailbrain-no-such-program"}));
    EXPECT_FALSE(Application::SpawnWithoutWaiting({}));
    testing::internal::GetCapturedStderr();
}

TEST(Application, SettingsKeepWhatTheyAreGiven) {
    Application application;
    EXPECT_FALSE(application.quitRequested());
    EXPECT_EQ(application.targetFrameRate(), 60);
    EXPECT_TRUE(application.multiTouchEnabled());

    application.Quit();
    EXPECT_TRUE(application.quitRequested());
    // Zero and negative rates are stored as given, neither clamped nor replaced by the default of
    // 60.
    for (int rate : {30, 0, -1}) {
        application.SetTargetFrameRate(rate);
        EXPECT_EQ(application.targetFrameRate(), rate);
    }
    application.SetMultiTouchEnabled(false);
    EXPECT_FALSE(application.multiTouchEnabled());
}

// ---------------------------------------------------------------------------------------------------
// Resources

TEST(Resources, LocatesByNameAndStaysInsideTheAssetsFolder) {
    TempFolder folder;
    const auto assets = folder / "assets";
    WriteFile(assets / "Levels.xml", "<Levels/>");
    WriteFile(assets / "Notes.txt", "notes");
    // The same base name exists with both endings, to fix which one a lookup without an ending
    // prefers: the .xml.
    WriteFile(assets / "Both.xml", "xml");
    WriteFile(assets / "Both.txt", "txt");
    WriteFile(assets / "sprites" / "flame.svg", "<svg/>");
    // A folder whose name looks like a resource; Locate must look for a regular file and not just
    // for something that exists.
    fs::create_directories(assets / "Folder.xml");
    WriteFile(folder / "secret.xml", "outside");  // must stay unreachable
    const Resources resources(assets);

    struct Case {
        std::string name;
        std::optional<fs::path> found;
    };
    // "sprites/../../secret" begins inside the assets and then climbs out, so checking the first
    // part alone would miss it. Joining an absolute path to a folder with the / operator yields
    // the absolute path itself, so those names need refusing as well.
    const std::vector<Case> cases{
        {"Levels", assets / "Levels.xml"},
        {"Levels.xml", assets / "Levels.xml"},
        {"Notes", assets / "Notes.txt"},
        {"Both", assets / "Both.xml"},
        {"sprites/flame.svg", assets / "sprites" / "flame.svg"},
        {"Folder", std::nullopt},
        {"Missing", std::nullopt},
        {"", std::nullopt},
        {"../secret", std::nullopt},
        {"sprites/../../secret", std::nullopt},
        {(folder / "secret").string(), std::nullopt},
        {(folder / "secret.xml").string(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resources.Locate(c.name), c.found);
    }

    EXPECT_EQ(resources.LoadText("Levels"), "<Levels/>");
    EXPECT_EQ(resources.LoadText("Both"), "xml");
    std::string error;
    // The error text names both the resource asked for and the folder searched, so a wrong assets
    // folder can be told from a misspelt name.
    EXPECT_EQ(resources.LoadText("Missing", &error), std::nullopt);
    EXPECT_NE(error.find("\"Missing\""), std::string::npos) << error;
    EXPECT_NE(error.find(assets.string()), std::string::npos) << error;
    EXPECT_EQ(resources.LoadText("../secret", &error), std::nullopt);
    EXPECT_NE(error.find("\"../secret\""), std::string::npos) << error;
    EXPECT_EQ(resources.LoadText("Missing"), std::nullopt);  // no error asked for
}

TEST(Resources, DefaultAssetsFolderExists) {
    // Depends on where the tests run: the folder has to be present there, and the path is printed
    // when it is not.
    EXPECT_TRUE(fs::is_directory(Resources::DefaultAssetsDir())) << Resources::DefaultAssetsDir();
}

}  // namespace
