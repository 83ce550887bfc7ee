#pragma once
// Small builders that keep a level group's build function reading like a list: one call per object,
// the settings in designated initialisers, world units throughout. The level camera shows 17.8 x 10
// world units around the origin; with the printed answers hidden, a level scene has the answer area
// to itself: about x -7.5 to 7.5, y -3.7 to 1.1, under the question.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class GameController;

namespace engine {
class Scene;
}

namespace level_kit {

// What a level group's build function is handed: the scene, the group's object (off until staged;
// the level controller goes on it and every object of the level under it), and the game controller
// that the level controller reports to.
struct GroupBuild {
    engine::Scene& scene;
    engine::GameObject& group;
    GameController& gameController;
};

// Drawing orders: above the game screen (its canvas draws at 0), below banners and pop-ups (100).
inline constexpr int kBackdrop = 1;
inline constexpr int kScenery = 2;
inline constexpr int kOnScenery = 3;
inline constexpr int kCarried = 4;  // a piece being dragged passes over everything else

struct SpriteSpec {
    const char* file = nullptr;  // under assets/sprites/levels/group/
    engine::Vec3 at{};           // world position (the group sits at the origin)
    engine::Vec2 size{};         // world units
    int order = kScenery;
    // A box collider takes pointer presses: the sprite's box, or this size where a small piece
    // needs a target a finger can hit.
    bool touch = false;
    engine::Vec2 touchSize{};
};
engine::GameObject& Sprite(const GroupBuild& build, std::string name, const SpriteSpec& spec);

// A reference marker: an empty object whose world position is a movable object's start.
engine::GameObject& Marker(const GroupBuild& build, std::string name, engine::Vec3 at);

}  // namespace level_kit
