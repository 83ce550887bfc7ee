#pragma once
// A file replaced whole or not at all. The new content goes to a temporary file beside the old one,
// is synced, and is renamed over it; then the folder is synced, so that after a crash or a power loss
// a reader finds either the old content or the new one, never a mix.
//
// Several processes may write beside each other (two games on one preferences file, raster workers in
// several games): each temporary name carries its writer's process id and a random part, and the
// writer holds a lock on it while it exists. Tidying removes only temporaries whose writer is gone.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A failed step of a file operation: what was being done, in words, and the system's error number.
struct FileFailure {
    std::string step;  // "create a temporary file in /home/ana/.local/share/NAME"
    int error = 0;
    // "create a temporary file in ...: Permission denied"
    std::string Describe() const;
};

struct AtomicWriteOptions {
    // Sync the content and the folder, so the new file outlives a power loss and not only a crash. A
    // cache that can be made again may leave it off.
    bool durable = true;
    // Asked just before the rename: false abandons the write (failure step "replace ..."), e.g. when
    // something other than a file has been put where the file was.
    std::function<bool()> mayReplace;
    // Called when the temporary file is complete, before the rename (a test stops the process there).
    std::function<void()> beforeRename;
};

class AtomicFile {
  public:
    // Creates the temporary file beside `file`, whose folder must exist; failure() tells when it could
    // not be made.
    explicit AtomicFile(std::filesystem::path file, AtomicWriteOptions options = {});
    // Removes the temporary file unless Commit() put it in place.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends to the temporary file. False after any failure (the first one is kept in failure()).
    bool Write(std::string_view bytes);
    // Syncs the temporary file, renames it over the file and syncs the folder. False on failure; the
    // old file is then untouched unless only the last sync of the folder failed.
    bool Commit();

    const std::optional<FileFailure>& failure() const { return m_failure; }
    const std::filesystem::path& temporary() const { return m_temporary; }

  private:
    bool Fail(std::string step, int error);
    void Abandon();

    std::filesystem::path m_file;
    AtomicWriteOptions m_options;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    bool m_committed = false;
    std::optional<FileFailure> m_failure;
};

// Writes the whole content with an AtomicFile; the failure, or nothing when the file is in place.
std::optional<FileFailure> WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                                               AtomicWriteOptions options = {});

// Makes the read, merge and write of a file one step among the processes that share its folder: holds
// a lock on the folder from construction to destruction. It waits up to two seconds for another
// holder (a write takes milliseconds) and then goes on without, so a stuck process never hangs the
// game; a file system without locks has none.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool locked() const { return m_locked; }

  private:
    int m_fd = -1;
    bool m_locked = false;
};

// True when `name` (a file name, no folder) is a temporary that an AtomicFile of `fileName` makes,
// or that older builds made ("preferences.txt.tmp-Ab12Cd").
bool IsTemporaryName(std::string_view name, std::string_view fileName);

// Removes the temporaries of `file` left by writers that are gone: no writer holds their lock, and
// their writer's process has ended or they are older than `minimumAge`. A temporary of a running
// writer is never removed. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& file,
                           std::chrono::seconds minimumAge = std::chrono::seconds(60));

}  // namespace engine
