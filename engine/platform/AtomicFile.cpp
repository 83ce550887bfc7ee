#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <utility>

namespace engine {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kRandomLength = 6;  // mkostemp's XXXXXX

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    auto folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

bool IsRandomPart(std::string_view text) {
    if (text.size() != kRandomLength) return false;
    for (const char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// The writer's process id in a temporary's name ("<file>.tmp-<pid>-<random>"); none in older names.
std::optional<pid_t> WriterOf(std::string_view rest) {
    const auto dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0) return std::nullopt;
    long pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (error != std::errc{} || end != rest.data() + dash || pid <= 0) return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool ProcessIsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

std::string FileFailure::Describe() const { return step + ": " + std::strerror(error); }

AtomicFile::AtomicFile(std::filesystem::path file, AtomicWriteOptions options)
    : m_file(std::move(file)), m_options(std::move(options)) {
    std::string name = m_file.string();
    name += kTemporaryMark;
    name += std::to_string(static_cast<long>(::getpid()));
    name += "-XXXXXX";
    m_fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (m_fd < 0) {
        Fail("create a temporary file in " + FolderOf(m_file).string(), errno);
        return;
    }
    m_temporary = name;
    // Held until the file is renamed or removed: tidying in another process leaves a locked file alone.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
}

AtomicFile::~AtomicFile() {
    if (!m_committed) Abandon();
}

void AtomicFile::Abandon() {
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    m_temporary.clear();
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

bool AtomicFile::Fail(std::string step, int error) {
    if (!m_failure) m_failure = FileFailure{std::move(step), error};
    Abandon();
    return false;
}

bool AtomicFile::Write(std::string_view bytes) {
    if (m_failure || m_committed) return false;
    while (!bytes.empty()) {
        const auto written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return Fail("write the temporary file " + m_temporary.string(), errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool AtomicFile::Commit() {
    if (m_failure || m_committed) return false;
    if (m_options.durable && ::fsync(m_fd) != 0)
        return Fail("sync the temporary file " + m_temporary.string(), errno);
    if (m_options.beforeRename) m_options.beforeRename();
    if (m_options.mayReplace && !m_options.mayReplace()) return Fail("replace " + m_file.string(), EEXIST);
    if (::rename(m_temporary.c_str(), m_file.c_str()) != 0) {
        return Fail(
            "rename the temporary file " + m_temporary.filename().string() + " over " + m_file.string(),
            errno);
    }
    m_committed = true;
    m_temporary.clear();
    // Closing reports a failed write-back on some file systems; the content is already synced or not
    // asked to be, so there is nothing to undo.
    ::close(m_fd);
    m_fd = -1;

    if (!m_options.durable) return true;
    // The rename itself is only durable once the folder is synced. Some file systems cannot sync a
    // folder (EINVAL); there is nothing more to do on those.
    const auto folder = FolderOf(m_file);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        m_failure = FileFailure{"open the folder " + folder.string() + " to sync it", errno};
        return false;
    }
    const bool synced = ::fsync(folderFd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(folderFd);
    if (!synced) {
        m_failure = FileFailure{"sync the folder " + folder.string(), error};
        return false;
    }
    return true;
}

std::optional<FileFailure> WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                                               AtomicWriteOptions options) {
    AtomicFile out(file, std::move(options));
    if (out.Write(content) && out.Commit()) return std::nullopt;
    return out.failure();
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    for (int attempt = 0; attempt < 2000; ++attempt) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_locked = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        ::usleep(1000);
    }
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
}

bool IsTemporaryName(std::string_view name, std::string_view fileName) {
    if (name.size() <= fileName.size() + kTemporaryMark.size() ||
        name.substr(0, fileName.size()) != fileName ||
        name.substr(fileName.size(), kTemporaryMark.size()) != kTemporaryMark)
        return false;
    const auto rest = name.substr(fileName.size() + kTemporaryMark.size());
    if (IsRandomPart(rest)) return true;  // an older build's name
    const auto dash = rest.find('-');
    return WriterOf(rest) && IsRandomPart(rest.substr(dash + 1));
}

int RemoveStaleTemporaries(const std::filesystem::path& file, std::chrono::seconds minimumAge) {
    const std::string fileName = file.filename().string();
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(file), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryName(name, fileName)) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;  // a link or something else under our name is not ours to remove
        struct stat info {};
        // A writer still holds it (in this process or another): its save is under way.
        const bool free =
            ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (free) {
            const auto writer = WriterOf(name.substr(fileName.size() + kTemporaryMark.size()));
            const bool writerGone = writer && *writer != ::getpid() && !ProcessIsRunning(*writer);
            const bool old = std::time(nullptr) - info.st_mtime >= minimumAge.count();
            struct stat now {};
            // Still the file we looked at: a rename may have taken it away meanwhile.
            const bool same = ::lstat(it->path().c_str(), &now) == 0 && now.st_dev == info.st_dev &&
                              now.st_ino == info.st_ino;
            if ((writerGone || old) && same && ::unlink(it->path().c_str()) == 0) ++removed;
        }
        ::close(fd);
    }
    return removed;
}

}  // namespace engine
