#pragma once
// The pictures of the staged levels, in the order the staging rows number them (sprite 0 to 67).
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"

namespace level_sprites {

inline constexpr const char* kFolder = "sprites/levels/";

// The file names, by sprite index.
const std::vector<const char*>& Files();
// The sprites, by index; each is rasterised the first time it is shown.
std::vector<const engine::render::Sprite*> Load(engine::Scene& scene);

}  // namespace level_sprites
