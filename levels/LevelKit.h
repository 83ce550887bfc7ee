#pragma once
// Small builders that keep a level group's build function reading like a list: one call per object,
// the settings in designated initialisers, world units throughout. The level camera shows 17.8 x 10
// world units around the origin; with the printed answers hidden, a level scene has the answer area
// to itself: about x -7.5 to 7.5, y -3.7 to 1.1, under the question.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/Language.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class GameController;

namespace levels {
class Bomb;
}

namespace engine {
class Scene;
class WorldText;
}  // namespace engine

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
inline constexpr int kLabel = 4;    // a number written on a piece, such as a bomb's count

// Every scene's box: its backdrop fills it (1540 x 490 in its SVG), and the scene frame the game
// draws over every scene (SceneFrame) is its edge, so that all scenes have one frame: a navy outline
// 8 SVG units wide with corners of radius 44 (sprites/scene_frame.svg). A scene's pictures stay
// inside it.
inline constexpr engine::Vec3 kSceneAt{0, -1.35f, 0};
inline constexpr engine::Vec2 kSceneSize{15.4f, 4.9f};
// The frame lies over the scene's pictures, under what is written on them or carried over them.
inline constexpr int kFrame = kOnScenery;

// The navy of the outlines, for the words and numbers of a scene.
inline constexpr engine::Color kInk{0.12f, 0.16f, 0.30f, 1};

struct SpriteSpec {
    const char* file = nullptr;  // under assets/sprites/levels/group/
    engine::Vec3 at{};           // world position (the group sits at the origin)
    engine::Vec2 size{};         // world units
    int order = kScenery;
    // A box collider takes pointer presses: the sprite's box, or this size where a small piece
    // needs a target a finger can hit.
    bool touch = false;
    engine::Vec2 touchSize{};
    // Drawn on another object of the scene (`at` then in its space), such as a mark on a piece that
    // moves with it; the group when null.
    engine::GameObject* parent = nullptr;
};
engine::GameObject& Sprite(const GroupBuild& build, std::string name, const SpriteSpec& spec);

// The one frame of every scene, added by the scene after the group's own build ("SceneFrame").
engine::GameObject& SceneFrame(const GroupBuild& build);

// Bold words or a number on an object of their own, under `parent` (the group when null).
struct TextSpec {
    const char* text = "";
    engine::GameObject* parent = nullptr;
    engine::Vec3 at{};  // position in the parent's space
    float fontSize = 0.5f;
    engine::Vec2 size{};  // the box the text is laid out in, world units
    engine::Color color = kInk;
    int order = 0;
};
engine::WorldText& Text(const GroupBuild& build, std::string name, const TextSpec& spec);

// The words a scene draws are the screen texts' `key` (assets/ScreenTexts.txt: "level36.word"), in the
// language chosen, and follow it when it changes.
void Say(const GroupBuild& build, engine::WorldText& text, const char* key);

// A picture with words in it: the file for the language chosen (the first, English, where the
// language has none of its own), and the file follows the language when it changes.
void SayPicture(const GroupBuild& build, engine::GameObject& object,
                std::vector<std::pair<Language, const char*>> files);

// A bomb of a timed level: its shell, and its count written on the shell's light disc (the number's
// `at` is in the shell's space). The count runs from `from` while `counts` says yes (every second
// when it is null) and `atZero` is told when it reads 0.
struct BombSpec {
    SpriteSpec shell;
    TextSpec number;
    const char* numberName = "numberText";
    int from = 15;
};
levels::Bomb& Bomb(const GroupBuild& build, std::string name, const BombSpec& spec,
                   std::function<bool()> counts, std::function<void()> atZero);

// A reference marker: an empty object whose world position is a movable object's start.
engine::GameObject& Marker(const GroupBuild& build, std::string name, engine::Vec3 at);

}  // namespace level_kit
