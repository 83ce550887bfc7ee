#include "engine/platform/Preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DiskSpace.h"

namespace engine {

static_assert(sizeof(int) == sizeof(std::int32_t), "preference values are 32-bit integers");

namespace {

// The first line names the application and the format's version: "# NAME preferences 1".
constexpr int kVersion = 1;
std::string Header() { return "# " + ApplicationName() + " preferences " + std::to_string(kVersion); }
constexpr std::size_t kMaxKeyLength = 64;
// Far above any real file (a few short lines); a bigger one is junk, not worth reading into memory.
constexpr off_t kMaxFileBytes = 1 << 20;

std::string ErrorText(int error) { return std::strerror(error); }

using Values = std::map<std::string, std::int32_t, std::less<>>;

// What a file holds, as far as this version understands it.
struct ParsedFile {
    Values values;
    std::vector<std::string> badLines;  // each in words, with its number
    int version = 0;                    // of the header line; 0 when there is none
    bool anything = false;              // a line that is not blank
};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The version of a header line ("# NAME preferences 1"), or 0 when the line is none.
int HeaderVersion(std::string_view line) {
    const std::string words = ApplicationName() + " preferences";
    if (!line.starts_with('#')) return 0;
    line = Trim(line.substr(1));
    if (!line.starts_with(words)) return 0;
    line = Trim(line.substr(words.size()));
    int version = 0;
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), version);
    return error == std::errc{} && rest == line.data() + line.size() && version > 0 ? version : 0;
}

ParsedFile Parse(std::string_view text) {
    ParsedFile file;
    if (text.starts_with("\xef\xbb\xbf")) text.remove_prefix(3);  // a byte-order mark some editors write
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        line = Trim(line);
        if (line.empty()) continue;
        const bool first = !file.anything;
        file.anything = true;
        if (line.starts_with('#')) {  // a comment, or the header when it comes first
            if (first) file.version = HeaderVersion(line);
            continue;
        }
        const auto equals = line.find('=');
        const auto key = Trim(line.substr(0, equals));
        if (equals == std::string_view::npos || !Preferences::IsValidKey(key)) {
            file.badLines.push_back("line " + std::to_string(lineNumber) + " is " +
                                    engine::Printable(line, 80) + ", not key=value");
            continue;
        }
        auto valueText = Trim(line.substr(equals + 1));
        if (valueText.starts_with('+') && !valueText.starts_with("+-")) valueText.remove_prefix(1);
        std::int32_t value = 0;
        const auto [rest, error] =
            std::from_chars(valueText.data(), valueText.data() + valueText.size(), value);
        if (valueText.empty() || error != std::errc{} || rest != valueText.data() + valueText.size()) {
            file.badLines.push_back("line " + std::to_string(lineNumber) + ": the value " +
                                    engine::Printable(Trim(line.substr(equals + 1)), 80) + " of " +
                                    std::string(key) + " is not a 32-bit integer");
            continue;
        }
        file.values.insert_or_assign(std::string(key), value);  // a later line wins
    }
    return file;
}

// The first few faults in words; a file of junk has one a line.
std::string Joined(const std::vector<std::string>& parts) {
    constexpr std::size_t kShown = 5;
    std::string text;
    for (std::size_t i = 0; i < parts.size() && i < kShown; ++i)
        text += (text.empty() ? "" : "; ") + parts[i];
    if (parts.size() > kShown) text += "; and " + std::to_string(parts.size() - kShown) + " more lines";
    return text;
}

std::string Serialise(const Values& values) {
    std::string text = Header();
    text += '\n';
    for (const auto& [key, value] : values) {  // the map keeps the keys sorted
        text += key;
        text += '=';
        text += std::to_string(value);
        text += '\n';
    }
    return text;
}

// Renames without ever replacing an existing file, so a file moved aside earlier is never lost.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
#if defined(__EMSCRIPTEN__)
    // The browser's C library has no renameat2; its file systems have a single writer, this game.
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // The file system does not know RENAME_NOREPLACE: check first, then rename.
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Creates the folder and its missing parents, private to the user (0700) as the XDG rules ask.
bool CreateFolders(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        // Some file systems refuse to make "/" with another error than EEXIST (the browser's does):
        // a folder that is already there is all that is asked for. Otherwise mkdir's error is the
        // one to report (a read-only parent), not the look's "No such file".
        const int error = errno;
        struct stat existing {};
        if (::stat(partial.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) continue;
        errno = error;
        return false;
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    auto folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// What a path that is neither a file nor a folder is, in words.
const char* KindOf(mode_t mode) {
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a loop of symbolic links";
    return "not a file";
}

// Links followed before a chain is taken for a loop, as the kernel does.
constexpr int kMaxLinkHops = 40;

}  // namespace

Preferences::Preferences(std::filesystem::path file) : m_file(std::move(file)), m_target(m_file) { Load(); }

bool Preferences::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxKeyLength) return false;
    for (const char c : key) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '.' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    if (!IsValidKey(key)) {
        ReportBadKeyOnce(key, "read");
        return defaultValue;
    }
    const auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second;
}

bool Preferences::HasKey(std::string_view key) const {
    if (!IsValidKey(key)) {
        ReportBadKeyOnce(key, "looked up");
        return false;
    }
    return m_values.find(key) != m_values.end();
}

bool Preferences::SetInt(std::string_view key, int value) {
    if (!IsValidKey(key)) {
        ReportBadKeyOnce(key, "written");
        return false;
    }
    const auto found = m_values.find(key);
    if (found != m_values.end() && found->second == value && m_fileInSync) return true;  // nothing to write
    m_values.insert_or_assign(std::string(key), value);
    MarkChanged(std::string(key));
    return Write();
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : m_values) MarkChanged(key);
    for (const auto& [key, value] : m_base) MarkChanged(key);
    m_values.clear();
    Write();
}

void Preferences::MarkChanged(const std::string& key) {
    m_changed.insert_or_assign(key, ++m_changeCount);
    m_fileInSync = false;
}

void Preferences::SetProgressKeys(std::set<std::string, std::less<>> keys) {
    m_progressKeys = std::move(keys);
    OfferBackSetAsideProgress();
}

bool Preferences::Merge(const Values& theirs) {
    const auto get = [](const Values& values, std::string_view key) -> std::optional<std::int32_t> {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional<std::int32_t>(found->second);
    };
    std::set<std::string, std::less<>> keys;
    for (const auto& [key, value] : theirs) keys.insert(key);
    for (const auto& [key, value] : m_values) keys.insert(key);
    for (const auto& [key, count] : m_changed) keys.insert(key);
    Values merged;
    for (const auto& key : keys) {
        std::optional<std::int32_t> value = get(m_values, key);
        const auto inFile = get(theirs, key);
        if (!m_changed.contains(key)) {
            // Not ours to decide: the file's value, or ours when the file has lost the key.
            if (inFile) value = inFile;
        } else if (m_progressKeys.contains(key) && inFile && inFile != get(m_base, key) &&
                   (!value || *inFile > *value)) {
            value = inFile;  // another game made progress too: the further one is kept
        }
        if (value) merged.emplace(key, *value);
    }
    const bool changed = merged != m_values;
    m_values = std::move(merged);
    return changed;
}

std::filesystem::path Preferences::DefaultFileFor(const char* xdgDataHome, const char* home) {
    std::filesystem::path relative = std::filesystem::path(ApplicationName()) / "preferences.txt";
    // XDG: a value that is unset, empty or relative is ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return xdgDataHome / relative;
    if (home && home[0] != '\0') return std::filesystem::path(home) / ".local" / "share" / relative;
    // No home at all (a bare service account): keep the file in the working folder.
    return relative;
}

std::filesystem::path Preferences::DefaultFile() {
    const char* home = std::getenv("HOME");
    std::string accountHome;
    if (!home || home[0] == '\0') {
        // Without $HOME, the account's home from the password database.
        passwd entry{};
        passwd* result = nullptr;
        std::vector<char> buffer(16384);
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
            result->pw_dir) {
            accountHome = result->pw_dir;
            home = accountHome.c_str();
        }
    }
    return DefaultFileFor(std::getenv("XDG_DATA_HOME"), home);
}

// Follows symbolic links hop by hop to the path they end at, so that a dangling link still names
// where its target is to be made. A chain too long stays on a link, which Load refuses.
void Preferences::ResolveTarget() {
    std::filesystem::path path = m_file;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        std::vector<char> buffer(PATH_MAX + 1);
        const auto length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) break;
        const std::filesystem::path next(std::string(buffer.data(), static_cast<std::size_t>(length)));
        path = next.is_absolute() ? next : FolderOf(path) / next;
    }
    m_target = path;
}

bool Preferences::RefuseIfNotAFile(mode_t mode) {
    if (S_ISREG(mode) || S_ISDIR(mode)) return false;  // a folder is broken, and moved aside
    if (!m_refused) {
        LogMessage(
            Concat("the preferences path ", m_file.string(),
                   m_target != m_file ? " (leading to " + m_target.string() + ")" : std::string(), " is ",
                   KindOf(mode),
                   ", not a file; it is left untouched and the preferences are kept in memory for this run"));
    }
    m_refused = true;
    return true;
}

void Preferences::Load() {
    ResolveTarget();
    // Never open anything but a file: opening a FIFO would block, and a device is not ours to judge.
    if (struct stat found{}; ::lstat(m_target.c_str(), &found) == 0 && RefuseIfNotAFile(found.st_mode))
        return;
    // Left by a write that was cut short (crash, power loss); the file itself is still whole.
    RemoveStaleTemporaries(m_target);
    const auto read = ReadFile();
    if (!read.values) return;
    m_values = m_base = *read.values;
    m_written = m_values;
    if (read.rewrite) {
        // What could be read is written back cleanly (the file as it was is kept aside).
        if (read.movedAside) m_base.clear();
        for (const auto& [key, value] : m_values) MarkChanged(key);
        Write();
    }
}

Preferences::FileRead Preferences::ReadFile() {
    FileRead read;
    if (struct stat found{}; ::lstat(m_target.c_str(), &found) == 0 && RefuseIfNotAFile(found.st_mode))
        return read;
    const int fd = ::open(m_target.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) {  // never written yet: empty preferences
            read.values.emplace();
            return read;
        }
        if (MoveCorruptFileAside("it cannot be opened: " + ErrorText(errno))) read.values.emplace();
        return read;
    }
    std::string fault;
    std::string text;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        fault = "it cannot be examined: " + ErrorText(errno);
    } else if (RefuseIfNotAFile(info.st_mode)) {  // swapped in since the look above
        ::close(fd);
        return read;
    } else if (S_ISDIR(info.st_mode)) {
        fault = "it is a folder, not a file";
    } else if (info.st_size > kMaxFileBytes) {
        fault = "it is " + std::to_string(info.st_size) + " bytes long, far too long for preferences";
    } else {
        char chunk[4096];
        for (;;) {
            const auto got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                fault = "it cannot be read: " + ErrorText(errno);
                break;
            }
            if (got == 0) break;
            text.append(chunk, static_cast<std::size_t>(got));
            if (text.size() > static_cast<std::size_t>(kMaxFileBytes)) {
                fault = "it is far too long for preferences";
                break;
            }
        }
    }
    ::close(fd);
    read.existed = true;

    ParsedFile parsed;
    if (fault.empty()) {
        parsed = Parse(text);
        if (!parsed.anything) {
            fault = "the file is empty";
        } else if (parsed.values.empty() && (parsed.version == 0 || !parsed.badLines.empty())) {
            fault = parsed.badLines.empty() ? "it holds no key=value line" : Joined(parsed.badLines);
        }
    }
    if (!fault.empty()) {
        if (MoveCorruptFileAside(fault)) read.values.emplace();
        read.movedAside = true;
        return read;
    }

    read.values = std::move(parsed.values);
    const bool newer = parsed.version > kVersion;
    if (parsed.badLines.empty() && !newer) {
        // No header: read as it is, and written again with one.
        read.rewrite = parsed.version == 0;
        return read;
    }
    // Lines this version cannot take: the others are used, and the file as it was is kept aside so
    // that nothing in it is lost when it is written again.
    std::string why = newer ? "it is from a newer version (" + std::to_string(parsed.version) +
                                  "), read as far as this one understands it"
                            : "";
    if (!parsed.badLines.empty()) why += (why.empty() ? "" : "; ") + Joined(parsed.badLines);
    std::string aside;
    int error = 0;
    if (MoveFileAside(aside, error)) {
        LogMessage(Concat("the preferences file ", m_file.string(), " has lines this version cannot use (",
                          why, "); kept its other values and moved the file as it was to ", aside));
        read.rewrite = read.movedAside = true;
    } else if (error != ENOENT) {
        LogMessage(Concat("the preferences file ", m_file.string(), " has lines this version cannot use (",
                          why, "); kept its other values, and the file could not be moved aside (",
                          ErrorText(error), "), so it is left as it is"));
        m_corruptFileInPlace = true;
    }
    return read;
}

bool Preferences::MoveFileAside(std::string& aside, int& error) {
    const std::string base = m_target.string() + ".corrupt-" + std::to_string(std::time(nullptr));
    aside = base;
    // Two broken files within one second must both be kept: number the later ones.
    for (int attempt = 2; attempt <= 100; ++attempt) {
        if (RenameWithoutReplacing(m_target.string(), aside)) return true;
        error = errno;
        if (error != EEXIST) break;
        aside = base + "-" + std::to_string(attempt);
    }
    return false;
}

bool Preferences::MoveCorruptFileAside(const std::string& fault) {
    if (struct stat found{}; ::lstat(m_target.c_str(), &found) == 0 && RefuseIfNotAFile(found.st_mode)) {
        m_corruptFileInPlace = false;
        return false;
    }
    std::string aside;
    int error = 0;
    const bool moved = MoveFileAside(aside, error);
    if (!moved && error == ENOENT) {  // gone meanwhile: nothing left to protect
        m_corruptFileInPlace = false;
        return true;
    }
    m_corruptFileInPlace = !moved;
    if (!moved) {
        // Only report the first attempt; Write() retries quietly before every write.
        if (m_reportedWriteFailures.insert("move aside").second) {
            LogMessage(Concat("the preferences file ", m_file.string(), " is broken (", fault,
                              ") and could not be moved aside: ", ErrorText(error),
                              "; using defaults and leaving the file untouched"));
        }
        return false;
    }
    LogMessage(Concat("the preferences file ", m_file.string(), " is broken (", fault, "); moved it to ",
                      aside, " and using defaults"));
    return true;
}

// A disk found full (ENOSPC, EDQUOT) makes whatever can give room back (the raster cache) do so, once, and
// the progress is written again (see ReportWriteFailureOnce).
bool Preferences::Write() {
    m_askedForRoom = m_roomMade = false;
    bool written = WriteOnce();
    if (!written && m_roomMade) written = WriteOnce();
    return written;
}

bool Preferences::WriteOnce() {
    // Not a file: reported when it was found, and never written.
    if (m_refused) return false;
    // Writing over a broken file would destroy it; it was reported when it was found.
    if (m_corruptFileInPlace && !MoveCorruptFileAside("it could not be read earlier")) return false;
    const auto folder = FolderOf(m_target);
    if (!CreateFolders(folder)) {
        const int error = errno;
        ReportWriteFailureOnce({"create the folder " + folder.string(), error});
        return false;
    }
    // Read, merge and write as one step among the games sharing the file.
    const FolderLock lock(folder);
    const auto read = ReadFile();
    if (!read.values) return false;
    Merge(*read.values);
    if (!m_keepChangesUntilStored) RebaseOn(*read.values);
    if (read.existed && !read.rewrite && *read.values == m_values) return Settled(false);
    return WriteValues();
}

bool Preferences::Reload() {
    if (m_refused) return false;
    const auto folder = FolderOf(m_target);
    const FolderLock lock(folder);
    const auto read = ReadFile();
    if (!read.values) return false;
    const bool changed = Merge(*read.values);
    RebaseOn(*read.values);
    if (read.rewrite || (!m_changed.empty() && *read.values != m_values)) {
        if (!m_corruptFileInPlace) WriteValues();
    } else {
        Settled(false);
    }
    return changed;
}

// The file as read becomes what later merges compare with; a key with a change not yet settled keeps
// the value it was changed from (the file may hold this game's own unsettled change, as a browser's
// copy of its database does).
void Preferences::RebaseOn(const Values& file) {
    Values base = file;
    for (const auto& [key, count] : m_changed) {
        base.erase(key);
        if (const auto before = m_base.find(key); before != m_base.end()) base.emplace(key, before->second);
    }
    m_base = std::move(base);
}

void Preferences::Stored(std::uint32_t changes) {
    std::erase_if(m_changed, [changes](const auto& change) { return change.second <= changes; });
    m_base = m_written;
}

bool Preferences::WriteValues() {
    AtomicWriteOptions options;
    options.beforeRename = s_beforeRenameForTests;
    // Something other than a file put in its place meanwhile is refused, not replaced.
    options.mayReplace = [this] {
        struct stat found {};
        return !(::lstat(m_target.c_str(), &found) == 0 && RefuseIfNotAFile(found.st_mode));
    };
    if (auto failure = WriteFileAtomically(m_target, Serialise(m_values), std::move(options))) {
        if (!m_refused) ReportWriteFailureOnce(*failure);
        return false;
    }
    return Settled(true);
}

bool Preferences::Settled(bool written) {
    m_written = m_values;
    m_fileInSync = true;
    if (!m_keepChangesUntilStored) {
        m_base = m_values;
        m_changed.clear();
    }
    if (!written) return true;
    m_reportedWriteFailures.clear();  // a later failure is news again
    if (m_onWritten) m_onWritten();
    return true;
}

void Preferences::OfferBackSetAsideProgress() {
    if (m_refused || m_progressKeys.empty()) return;
    const std::string prefix = m_target.filename().string() + ".corrupt-";
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(m_target), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        struct stat info {};
        if (!name.starts_with(prefix) || ::lstat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_size > kMaxFileBytes)
            continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const ParsedFile kept = Parse(text.str());
        std::string gained;
        for (const auto& key : m_progressKeys) {
            const auto there = kept.values.find(key);
            const auto here = m_values.find(key);
            if (there == kept.values.end() || (here != m_values.end() && here->second >= there->second))
                continue;
            m_values.insert_or_assign(key, there->second);
            MarkChanged(key);
            gained += (gained.empty() ? "" : ", ") + key + " " + std::to_string(there->second);
        }
        if (gained.empty()) continue;
        if (!Write()) return;  // offered again on the next start
        const std::string restored = it->path().parent_path() / (m_target.filename().string() + ".restored-" +
                                                                 name.substr(prefix.size()));
        const bool renamed = RenameWithoutReplacing(it->path().string(), restored);
        LogMessage(Concat("the preferences moved aside in ", it->path().string(), " held more progress than ",
                          m_file.string(), " (", gained, "); it is taken back",
                          renamed ? ", and that file is now " + restored : std::string()));
    }
}

void Preferences::ReportWriteFailureOnce(const FileFailure& failure) {
    if ((failure.error == ENOSPC || failure.error == EDQUOT) && !m_askedForRoom) {
        m_askedForRoom = true;
        if ((m_roomMade = ReleaseDiskSpace() > 0)) return;  // Write tries again at once
    }
    const std::string kind = failure.Describe();
    if (!m_reportedWriteFailures.insert(kind).second) return;
    LogMessage(Concat("could not save the preferences to ", m_file.string(), " (could not ", kind,
                      "); the change is kept until the game closes"));
}

void Preferences::ReportBadKeyOnce(std::string_view key, std::string_view operation) const {
    std::string kind(operation);
    kind += '\n';
    kind += key;
    if (!m_reportedBadKeys.insert(kind).second) return;
    LogMessage(Concat("the preference key ", Printable(key, 80), " cannot be ", operation, ": a key is 1 to ",
                      kMaxKeyLength, " characters of A-Z, a-z, 0-9, '_', '.' and '-'"));
}

}  // namespace engine
