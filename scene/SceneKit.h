#pragma once
// Small builders that keep the scene description reading like a list: one call per widget, with the
// settings in designated initialisers.
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace scene_kit {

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
    std::string text;
    float size = 36;
    engine::Color color{0.13f, 0.17f, 0.29f, 1};  // the navy of the art
    bool bold = false;
    engine::render::HAlign hAlign = engine::render::HAlign::Center;
    engine::render::VAlign vAlign = engine::render::VAlign::Middle;
    bool bestFit = false;  // shrink the font until the text fits its rectangle
};
engine::Text& AddText(engine::GameObject& object, const TextSpec& spec);

// A text on a child rectangle of the same size, as a caption.
engine::Text& Caption(engine::Scene& scene, engine::GameObject& parent, const TextSpec& spec,
                      std::string name = "Caption");

// A button on an image that catches hits; the listener is added when given.
engine::Button& AddButton(engine::GameObject& object, std::function<void()> onClick = {});

// A sprite of assets/sprites by its file name.
const engine::render::Sprite* Sprite(engine::Scene& scene, const char* file);

// A button shrinks a little while pressed and springs back when let go.
void PressAnimation(engine::GameObject& object, float pressedScale);

// A round button: a tinted base with an icon on it. It shrinks a little while pressed.
engine::Button& RoundButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                            engine::Vec2 at, float size, engine::Color color, const char* icon);

// A label under or beside a control.
engine::Text& Label(engine::Scene& scene, engine::GameObject* parent, std::string name, engine::Vec2 at,
                    engine::Vec2 size, const TextSpec& spec);

}  // namespace scene_kit
