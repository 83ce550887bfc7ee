// A fresh preferences file in a folder of its own under the system's temporary folder, removed with
// this object: what a console script or a screenshot runs on when no --prefs names a file, so that
// no such run reads or writes the player's own save.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class TemporaryPreferences {
  public:
    // Nothing, with the reason in *error, when no folder could be made.
    static std::optional<TemporaryPreferences> Make(std::string* error);
    ~TemporaryPreferences();
    TemporaryPreferences(TemporaryPreferences&& other) noexcept;
    TemporaryPreferences& operator=(TemporaryPreferences&&) = delete;
    TemporaryPreferences(const TemporaryPreferences&) = delete;
    TemporaryPreferences& operator=(const TemporaryPreferences&) = delete;

    std::filesystem::path file() const { return m_folder / "preferences.txt"; }

  private:
    explicit TemporaryPreferences(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    std::filesystem::path m_folder;  // empty once moved from
};
