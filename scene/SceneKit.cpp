#include "scene/SceneKit.h"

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

}  // namespace scene_kit
