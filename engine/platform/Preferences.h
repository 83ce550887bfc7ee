#pragma once
// Persistent integer preferences by text key, kept in one small text file:
//
//   # NAME preferences 1      (NAME: the application's, engine::ApplicationName())
//   vok_checkpoint=1
//   vok_music=0
//
// one "key=value" line per key, sorted by key. Every change is written at once, atomically (AtomicFile),
// so a crash or power loss leaves either the old file or the new one.
//
// Reading forgives what a person or another program may have done to the file: Windows line ends, a
// byte-order mark, blank lines, comment lines, spaces around '=', a '+' sign, a key written twice (the
// later line wins), a missing header. A line that is none of these is reported by its number and left
// out; the other lines are kept, and the file as it was is moved aside (never deleted) before it is
// written again. A file from a newer version is read as far as this one understands it, and kept aside
// too. A file with nothing of the kind in it is moved aside whole and the game goes on with defaults.
//
// Several games may share the file (two windows, two browser tabs). Before each write a game reads the
// file again and merges it with its own values: a key this game changed since it last read the file is
// its own, any other key the file's, and a progress key changed by both keeps the greater value. Reload()
// merges on demand, for a game told that the file changed.
//
// Only a regular file (or a missing one) is ever opened, renamed or replaced. A symbolic link is
// followed: its final target is read and written, atomically, beside that target, and the link stays.
// A device, FIFO or socket is refused with a message and left alone: the preferences then live in
// memory for the run.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/platform/AtomicFile.h"

namespace engine {

class Preferences {
  public:
    // Loads the file. A missing file is simply an empty set of preferences.
    explicit Preferences(std::filesystem::path file);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;

    // Stores the value and writes the file at once. Returns false when the key is refused or the file
    // could not be written; in the second case the value is still kept for this run.
    bool SetInt(std::string_view key, int value);

    // Forgets every key and writes the (now empty) file; a failed write is reported like SetInt's.
    void DeleteAll();

    // The keys that hold the player's progress (say a furthest level and a checkpoint). When this game and
    // another both changed one, the merge keeps the greater value. A file moved aside earlier (by this
    // version or an older one) that holds more of this progress than the store is offered back now:
    // its greater values are taken in, and the file is renamed from ".corrupt-" to ".restored-" so that
    // it is offered once.
    void SetProgressKeys(std::set<std::string, std::less<>> keys);

    // Reads the file again and merges it into this game's values as a write does; writes the merge back
    // when this game holds changes the file lacks. Returns true when a value this game reads changed,
    // e.g. another game reached a further level. Call it when the file may have changed under the game
    // (the window comes to the front, another tab wrote).
    bool Reload();

    // For a file that is only a copy of where the preferences last (a browser keeps its files in memory
    // and copies them to its database): a write to the file then does not settle a change. Changes stay
    // this game's own in every merge until Stored() says the copy holding them reached the lasting store.
    void KeepChangesUntilStored() { m_keepChangesUntilStored = true; }
    // Counts the changes made so far; Stored(changeCount()) settles all of them.
    std::uint32_t changeCount() const { return m_changeCount; }
    // The file as last written (by Reload() or a change up to `changes`) is in the lasting store.
    void Stored(std::uint32_t changes);

    const std::filesystem::path& file() const { return m_file; }
    // The file read and written: file() itself, or the final target when file() is a symbolic link.
    const std::filesystem::path& target() const { return m_target; }
    // True when the path names something that is not a file (a device, FIFO or socket): nothing is
    // read from it or written to it.
    bool refused() const { return m_refused; }

    // Called after each write that reached the file, e.g. to copy the file to where it lasts (a browser
    // keeps its files in memory until they are copied to its database).
    void OnWritten(std::function<void()> written) { m_onWritten = std::move(written); }

    // Keys are 1 to 64 characters of A-Z, a-z, 0-9, '_', '.' and '-'.
    static bool IsValidKey(std::string_view key);

    // $XDG_DATA_HOME/NAME/preferences.txt, else $HOME/.local/share/NAME/preferences.txt, NAME the
    // application's (engine::ApplicationName()).
    static std::filesystem::path DefaultFile();
    // The same choice from given values of XDG_DATA_HOME and HOME (either may be null).
    static std::filesystem::path DefaultFileFor(const char* xdgDataHome, const char* home);

    // Called after the temporary file is complete and before it is renamed over the file, so that a
    // test can stop the process right there and check that the old content survives.
    static inline std::function<void()> s_beforeRenameForTests;

  private:
    using Values = std::map<std::string, std::int32_t, std::less<>>;

    void ResolveTarget();
    bool RefuseIfNotAFile(mode_t mode);
    void Load();
    struct FileRead {
        // The file's values (empty when it is missing or was moved aside whole); nothing when it is
        // refused, or broken and could not be moved aside.
        std::optional<Values> values;
        bool existed = false;
        bool movedAside = false;  // whole, or after its good lines were taken
        bool rewrite = false;     // the values are to be written back cleanly
    };
    // Reads the file as it is now. A flawed file is dealt with here: moved aside, whole or after its
    // good lines were taken.
    FileRead ReadFile();
    bool MoveFileAside(std::string& aside, int& error);
    bool Settled(bool written);
    // Takes the file's values into this game's (the merge rule above); true when any changed.
    bool Merge(const Values& theirs);
    void RebaseOn(const Values& file);
    bool Write();
    bool WriteOnce();
    bool WriteValues();
    void OfferBackSetAsideProgress();
    bool MoveCorruptFileAside(const std::string& fault);
    void ReportWriteFailureOnce(const FileFailure& failure);
    void ReportBadKeyOnce(std::string_view key, std::string_view operation) const;
    void MarkChanged(const std::string& key);

    std::filesystem::path m_file;
    std::function<void()> m_onWritten;
    std::filesystem::path m_target;
    bool m_refused = false;
    Values m_values;
    // The file's values when this game last read or wrote it: a file value that differs was changed by
    // another game since.
    Values m_base;
    // Keys this game changed since the file last settled them, each with the count of its latest change.
    std::map<std::string, std::uint32_t, std::less<>> m_changed;
    std::uint32_t m_changeCount = 0;
    bool m_keepChangesUntilStored = false;
    // The values the last write put in the file, for Stored().
    Values m_written;
    std::set<std::string, std::less<>> m_progressKeys;
    // False when memory holds changes the file lacks (a failed write), so an unchanged SetInt retries.
    bool m_fileInSync = true;
    // A broken file that could not be moved aside: we must not write over it.
    bool m_corruptFileInPlace = false;
    std::set<std::string> m_reportedWriteFailures;
    bool m_askedForRoom = false, m_roomMade = false;  // during one Write: see Write
    mutable std::set<std::string, std::less<>> m_reportedBadKeys;
};

}  // namespace engine
