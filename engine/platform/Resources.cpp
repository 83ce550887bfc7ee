#include "engine/platform/Resources.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// A resource name stays inside the assets folder: relative, and never stepping up a level.
bool IsNameInsideAssets(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path{std::string(name)};
    if (path.is_absolute() || path.has_root_path()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

Resources::Resources(std::filesystem::path assetsDir) : m_assetsDir(std::move(assetsDir)) {}

std::optional<std::filesystem::path> Resources::Locate(std::string_view name) const {
    if (!IsNameInsideAssets(name)) return std::nullopt;
    const std::string base(name);
    const std::array<std::string, 3> candidates{base + ".xml", base + ".txt", base};
    for (const auto& candidate : candidates) {
        auto path = m_assetsDir / candidate;
        if (IsRegularFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name, std::string* error,
                                               std::size_t maxBytes) const {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    const std::string quoted = "\"" + std::string(name) + "\"";

    if (!IsNameInsideAssets(name)) {
        return fail("resource name " + quoted +
                    " is refused: a resource name must be a relative path inside " + m_assetsDir.string() +
                    " (no \"..\", not absolute, not empty)");
    }
    const auto path = Locate(name);
    if (!path) {
        const std::string base(name);
        // Something by that name that is not a file (a folder where the catalogue should be) is
        // named as it is, not reported as missing.
        for (const auto& candidate : {base + ".xml", base + ".txt", base}) {
            std::error_code ignored;
            const auto status = std::filesystem::status(m_assetsDir / candidate, ignored);
            if (!std::filesystem::exists(status)) continue;
            return fail("resource " + quoted + " at " + (m_assetsDir / candidate).string() + " is " +
                        (std::filesystem::is_directory(status) ? "a folder" : "not a regular file") +
                        ", not a file");
        }
        return fail("resource " + quoted + " not found in " + m_assetsDir.string() + " (looked for " + base +
                    ".xml, " + base + ".txt and " + base + ")");
    }

    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        return fail("resource " + quoted + " could not be opened at " + path->string() + ": " +
                    std::strerror(errno));
    }
    const auto tooLong = [&](std::uintmax_t size) {
        return fail("resource " + quoted + " at " + path->string() + " is " + std::to_string(size) +
                    " bytes long, more than the " + std::to_string(maxBytes) + " it may be; it is not read");
    };
    std::error_code sizeError;
    if (const auto size = std::filesystem::file_size(*path, sizeError); !sizeError && size > maxBytes)
        return tooLong(size);
    // Read in pieces, so a file that grows while it is read still stops at the limit.
    std::string text;
    char piece[64 * 1024];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        if (static_cast<std::size_t>(in.gcount()) > maxBytes - text.size())
            return tooLong(text.size() + static_cast<std::size_t>(in.gcount()));
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        return fail("resource " + quoted + " could not be read from " + path->string() + ": " +
                    std::strerror(errno));
    }
    return text;
}

std::filesystem::path Resources::DefaultAssetsDir() {
#if defined(__EMSCRIPTEN__)
    // The page preloads the assets at /assets; under Node the game runs on the real file system.
    if (IsDirectory("/assets")) return "/assets";
    return ENGINE_SOURCE_ASSETS;
#else
    // Beside the executable (a build tree links its assets there), else where the install put them
    // relative to it, so a relocated prefix or another layout (Debian's games/ and share/games/) works.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";
    const auto exeDir = exe.parent_path();
    if (IsDirectory(exeDir / "assets")) return exeDir / "assets";
    return (exeDir / ENGINE_DATA_FROM_BINDIR / ApplicationName() / "assets").lexically_normal();
#endif
}

}  // namespace engine
