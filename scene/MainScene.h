#pragma once
// "MainScene": the whole game in one scene. Registering it lets the game reload it by name.
namespace engine {
class Scene;
}

namespace main_scene {

inline constexpr const char* kName = "MainScene";

// Registers the builder of "MainScene" with the scene (it needs the scene's sprite library).
void Register(engine::Scene& scene);

}  // namespace main_scene
