#pragma once
// Text resources packaged with the game, found by name in the assets folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
  public:
    explicit Resources(std::filesystem::path assetsDir);

    const std::filesystem::path& assetsDir() const { return m_assetsDir; }

    // The file behind a resource name: "<assets>/<name>.xml", "<name>.txt", or "<name>" as it stands,
    // the first that exists. Names may not climb out of the assets folder ("..", absolute paths).
    std::optional<std::filesystem::path> Locate(std::string_view name) const;

    // The whole text of a resource. On failure returns nothing and, when asked, says why in words a
    // person can act on (naming the resource and the folder searched). A resource longer than `maxBytes`
    // is refused before it is read.
    std::optional<std::string> LoadText(std::string_view name, std::string* error = nullptr,
                                        std::size_t maxBytes = SIZE_MAX) const;

    // Where the assets folder is when none is given: next to the executable, else the install prefix.
    static std::filesystem::path DefaultAssetsDir();

  private:
    std::filesystem::path m_assetsDir;
};

}  // namespace engine
