#pragma once
// Constants the whole game shares. Configuration is compiled in: there is no settings file.
#include <string>
#include <string_view>

struct Utilidades {
    // Every stored-preference key starts with this ("vok_checkpoint", "vok_music", ...).
    static constexpr std::string_view prefix = "vok_";
    // The lives display always shows this count; the player never runs out.
    static constexpr int defaultLives = 999;
    // Level index of the checkpoint: once reached, every later game starts here.
    static constexpr int defaultCheckPoint = 29;
    static constexpr std::string_view googleURL =
        "https://play.google.com/store/apps/details?id=com.snailbrain.game";
    static constexpr std::string_view googleMoreGamesUrl =
        "https://play.google.com/store/apps/dev?id=snailbrain.studio";

    // The stored-preference key of a word: Key("music") is "vok_music".
    static std::string Key(std::string_view word) {
        std::string key(prefix);
        key += word;
        return key;
    }
};
