#pragma once
// The builders of the game's widgets and the palette of its art, which keep the scene description
// reading like a list: one call per widget, with the settings in designated initialisers.
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace scene_kit {

// The engine's words the scene is written in.
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// The palette of the art.
inline constexpr engine::Color kNavy{0.13f, 0.17f, 0.29f, 1};
inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kYellow{1.0f, 0.80f, 0.25f, 1};
inline constexpr engine::Color kGreen{0.42f, 0.76f, 0.33f, 1};
inline constexpr engine::Color kDarkGreen{0.11f, 0.40f, 0.10f, 1};  // green words on the light panels
inline constexpr engine::Color kCoral{0.97f, 0.45f, 0.40f, 1};
inline constexpr engine::Color kSky{0.36f, 0.66f, 0.92f, 1};
inline constexpr engine::Vec2 kFull{1280, 720};  // the canvas: screens and layers

// The display typeface, round and friendly, sets titles, buttons and answers; what is read (the
// question, the hint's solution, notes) stays in the plainer body typeface.
inline constexpr engine::render::Typeface kDisplay = engine::render::Typeface::Display;

// A plain layout rectangle.
engine::GameObject& Rect(engine::Scene& scene, engine::GameObject* parent, std::string name, engine::Vec2 at,
                         engine::Vec2 size);

struct ImageSpec {
    const engine::render::Sprite* sprite = nullptr;
    engine::Color color = engine::Color::White();
    bool catchesHits = false;
    bool preserveAspect = false;
};
engine::Image& AddImage(engine::GameObject& object, const ImageSpec& spec);

struct TextSpec {
    // A key of the screen texts' table: the text is that key's, in the language chosen, and follows
    // it when it changes. Without a key, `text` is shown as it stands (a question, a number).
    std::string key = {};
    std::string text = {};
    float size = 36;
    engine::Color color = kNavy;
    bool bold = false;
    engine::render::Typeface typeface = engine::render::Typeface::Body;
    engine::render::HAlign hAlign = engine::render::HAlign::Center;
    engine::render::VAlign vAlign = engine::render::VAlign::Middle;
    bool bestFit = false;          // shrink the font until the text fits its rectangle
    bool followsTextSize = false;  // grows with the player's text size (the texts read to play)
};
engine::Text& AddText(engine::GameObject& object, const TextSpec& spec);

// A text on a child rectangle of the same size, as a caption.
engine::Text& Caption(engine::Scene& scene, engine::GameObject& parent, const TextSpec& spec,
                      std::string name = "Caption");

// A button on an image that catches hits; the listener is added when given.
engine::Button& AddButton(engine::GameObject& object, std::function<void()> onClick = {});

// A sprite of the assets' sprites folder, by file name.
const engine::render::Sprite* Sprite(engine::Scene& scene, const char* file);

// A full-size layout rectangle: screens and layers.
engine::GameObject& Layer(engine::Scene& scene, engine::GameObject* parent, std::string name);

// A button shrinks a little while pressed and springs back when let go.
void PressAnimation(engine::GameObject& object, float pressedScale);

// A round button: a tinted base with an icon on it. It shrinks a little while pressed.
engine::Button& RoundButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                            engine::Vec2 at, float size, engine::Color color, const char* icon);

// A label under or beside a control.
engine::Text& Label(engine::Scene& scene, engine::GameObject* parent, std::string name, engine::Vec2 at,
                    engine::Vec2 size, const TextSpec& spec);

// A pop-up: a veil, a panel with its title (a key of the screen texts), the behaviour that closes it
// after its exit clip, and its clips. It starts closed; the caller fills the panel.
struct PopUpParts {
    engine::GameObject& popUp;
    engine::GameObject& panel;
    engine::Animation& animation;
};
PopUpParts PopUp(engine::Scene& scene, engine::GameObject& layer, std::string name,
                 const std::string& titleKey, const char* entry, const char* exit);

// A banner over the game screen, its caption a key of the screen texts: it pops in, stays a moment,
// fades and switches itself off. It starts off.
struct BannerParts {
    engine::GameObject& banner;
    engine::Animation& animation;
};
BannerParts Banner(engine::Scene& scene, engine::GameObject* parent, std::string name, const char* sprite,
                   const std::string& captionKey, const char* clip, float length);

}  // namespace scene_kit
