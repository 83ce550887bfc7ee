/*
 * Makes a uniquely named folder for one run's preferences and deletes it, with whatever it holds,
 * when the owning object goes.
 */
#include "app/TemporaryPreferences.h"

#include <stdlib.h>  // mkdtemp

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

std::optional<TemporaryPreferences> TemporaryPreferences::Make(std::string* error) {
    std::error_code failure;
    auto base = std::filesystem::temp_directory_path(failure);
    if (failure) base = "/tmp";
    std::string pattern = (base / "snailbrain-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) {
        if (error) *error = "cannot make a folder in " + base.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return TemporaryPreferences(std::filesystem::path(name.data()));
}

TemporaryPreferences::TemporaryPreferences(TemporaryPreferences&& other) noexcept
    : m_folder(std::move(other.m_folder)) {
    // A moved-from path has no promised value; left uncleared, its destructor could delete the new
    // owner's folder.
    other.m_folder.clear();
}

TemporaryPreferences::~TemporaryPreferences() {
    if (m_folder.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}
