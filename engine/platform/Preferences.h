#pragma once
// Persistent integer preferences by text key, kept in one small text file:
//
//   # NAME preferences 1      (NAME: the application's, engine::ApplicationName())
//   vok_checkpoint=1
//   vok_music=0
//
// one "key=value" line per key, sorted by key. Every change is written at once, atomically: the new
// content goes to a temporary file in the same folder, which is synced and renamed over the old one,
// so a crash or power loss leaves either the old file or the new one. A file that cannot be read or
// parsed is moved aside (never deleted) and the game goes on with defaults.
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

    // Reads the file again: another game on the same file may have written it since. Values this
    // run could not write keep their place.
    void Reload();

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
    bool Write();
    bool MoveCorruptFileAside(const std::string& fault);
    void ReportWriteFailureOnce(const FileFailure& failure);
    void ReportBadKeyOnce(std::string_view key, std::string_view operation) const;

    std::filesystem::path m_file;
    std::function<void()> m_onWritten;
    std::filesystem::path m_target;
    bool m_refused = false;
    Values m_values;
    // False when memory holds changes the file lacks (a failed write), so an unchanged SetInt retries.
    bool m_fileInSync = true;
    // A broken file that could not be moved aside: we must not write over it.
    bool m_corruptFileInPlace = false;
    std::set<std::string> m_reportedWriteFailures;
    mutable std::set<std::string, std::less<>> m_reportedBadKeys;
};

}  // namespace engine
