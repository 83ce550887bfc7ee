#include "scene/SceneKit.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "screens/SceneBehaviours.h"

namespace scene_kit {

engine::GameObject& Rect(engine::Scene& scene, engine::GameObject* parent, std::string name, engine::Vec2 at,
                         engine::Vec2 size) {
    engine::GameObject& object = scene.CreateObject(std::move(name), parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(at);
    return object;
}

engine::Image& AddImage(engine::GameObject& object, const ImageSpec& spec) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = spec.sprite;
    image.color = spec.color;
    image.raycastTarget = spec.catchesHits;
    image.preserveAspect = spec.preserveAspect;
    return image;
}

engine::Text& AddText(engine::GameObject& object, const TextSpec& spec) {
    auto& text = object.AddComponent<engine::Text>();
    text.text = spec.text;
    text.fontSize = spec.size;
    text.color = spec.color;
    text.bold = spec.bold;
    text.hAlign = spec.hAlign;
    text.vAlign = spec.vAlign;
    text.bestFit = spec.bestFit;
    return text;
}

engine::Text& Caption(engine::Scene& scene, engine::GameObject& parent, const TextSpec& spec,
                      std::string name) {
    const auto* rect = parent.GetComponent<engine::RectTransform>();
    const engine::Vec2 size = rect ? rect->sizeDelta : engine::Vec2{100, 50};
    engine::GameObject& caption = Rect(scene, &parent, std::move(name), {0, 0}, {size.x - 24, size.y - 12});
    return AddText(caption, spec);
}

engine::Button& AddButton(engine::GameObject& object, std::function<void()> onClick) {
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = object.GetComponent<engine::Graphic>();
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

const engine::render::Sprite* Sprite(engine::Scene& scene, const char* file) {
    return scene.GetService<engine::SpriteLibrary>()->Get(std::string("sprites/") + file);
}

void PressAnimation(engine::GameObject& object, float pressedScale) {
    using engine::AnimationClip;
    auto& press = object.AddComponent<engine::Animation>();
    press.AddClip(
        AnimationClip("ButtonUp", 0.12f).Scale("", {{0, {pressedScale, pressedScale}}, {0.12f, {1, 1}}}));
    press.AddClip(
        AnimationClip("ButtonDown", 0.08f).Scale("", {{0, {1, 1}}, {0.08f, {pressedScale, pressedScale}}}));
    object.AddComponent<PlayButtonAnimation>();
}

engine::Button& RoundButton(engine::Scene& scene, engine::GameObject* parent, std::string name,
                            engine::Vec2 at, float size, engine::Color color, const char* icon) {
    engine::GameObject& object = Rect(scene, parent, std::move(name), at, {size, size});
    AddImage(object, {.sprite = Sprite(scene, "button_round.svg"), .color = color, .catchesHits = true});
    engine::GameObject& iconObject = Rect(scene, &object, "Icon", {0, 0}, {size * 0.6f, size * 0.6f});
    AddImage(iconObject, {.sprite = Sprite(scene, icon), .preserveAspect = true});
    engine::Button& button = AddButton(object);
    PressAnimation(object, 0.9f);
    return button;
}

engine::Text& Label(engine::Scene& scene, engine::GameObject* parent, std::string name, engine::Vec2 at,
                    engine::Vec2 size, const TextSpec& spec) {
    engine::GameObject& object = Rect(scene, parent, std::move(name), at, size);
    return AddText(object, spec);
}

}  // namespace scene_kit
