// Fuzzes the preferences file reader through the store itself: any bytes as the file load as
// preferences (a file with lines it cannot read is kept aside first) or are moved aside as broken, and
// what loaded is written back and read again the same, with nothing more moved aside.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = [] {
        std::cerr.setstate(std::ios::failbit);     // each broken file is reported; thousands a second
        engine::SetApplicationName("snailbrain");  // the game's files, as in the corpus
        const fs::path dir = (fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
                             ("snailbrain-prefs-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir;
    }();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) fs::remove(entry.path(), error);
    const fs::path file = folder / "preferences.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Preferences loaded(file);
    if (fs::exists(file)) {
        // It loaded: a write of the same values must read back whole.
        loaded.SetInt("fuzz.check", 1);
        const auto entries = [] {
            std::error_code ignored;
            return std::distance(fs::directory_iterator(folder, ignored), fs::directory_iterator());
        };
        const auto before = entries();
        engine::Preferences again(file);
        if (!fs::exists(file) || again.GetInt("fuzz.check") != 1 || entries() != before) std::abort();
    }
    return 0;
}
