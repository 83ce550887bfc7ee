#pragma once
// The game's stored preferences: integers under "vok_" + a word, in the scene's preference store.
#include <string_view>

#include "catalogue/Utilidades.h"
#include "engine/core/Scene.h"
#include "engine/platform/Preferences.h"

namespace stored {

inline int Read(const engine::Scene& scene, std::string_view word, int defaultValue) {
    const engine::Preferences* preferences = scene.GetService<engine::Preferences>();
    return preferences ? preferences->GetInt(Utilidades::Key(word), defaultValue) : defaultValue;
}

inline void Write(const engine::Scene& scene, std::string_view word, int value) {
    if (engine::Preferences* preferences = scene.GetService<engine::Preferences>())
        preferences->SetInt(Utilidades::Key(word), value);
}

}  // namespace stored
