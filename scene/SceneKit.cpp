/*
 * Builds the game's widgets as small trees of scene objects, from bare rectangles up to whole
 * pop-ups and banners. The larger builders stand on the smaller ones: a widget starts from Rect,
 * gains its picture or words through AddImage and AddText, and then its behaviours and clips.
 * Clips reach their targets by child name, so the names given to objects here ("Panel", "Dim",
 * "Caption") and those written in the clips must stay the same. Pop-ups and banners are switched
 * off as the last step of building, and go back to the caller as references to their parts.
 */
#include "scene/SceneKit.h"

#include <utility>

#include "screens/ClipNames.h"
#include "screens/LanguageController.h"
#include "screens/SceneBehaviours.h"

namespace scene_kit {

namespace {

// The alpha, 0.55, is also where the entry clip ends and the exit clip begins, so the veil does
// not jump when a clip takes over from the resting colour.
constexpr Color kDim{0.05f, 0.07f, 0.15f, 0.55f};

// The dark veil behind a pop-up: it also keeps taps off the screen below.
void Veil(Scene& scene, GameObject& popUp) {
    AddImage(Rect(scene, &popUp, "Dim", {0, 0}, kFull), {.color = kDim, .catchesHits = true});
}

// A pop-up opens by growing from the middle and closes by shrinking; its veil fades with it.
void PopUpClips(engine::Animation& animation, const char* entry, const char* exit) {
    // The veil reaches its full shade at 0.2 s, a little before the panel reaches full size at
    // 0.25 s.
    animation.AddClip(AnimationClip(entry, 0.25f)
                          .Scale("Panel", {{0, {0.6f, 0.6f}, engine::Ease::InOut}, {0.25f, {1, 1}}})
                          .Alpha("Dim", {{0, 0}, {0.2f, kDim.a}}));
    // The event sits at the clip's last instant, when the veil's alpha has come down to 0; any
    // earlier and the closing would be cut short.
    animation.AddClip(AnimationClip(exit, 0.2f)
                          .Scale("Panel", {{0, {1, 1}, engine::Ease::InOut}, {0.2f, {0.6f, 0.6f}}})
                          .Alpha("Dim", {{0, kDim.a}, {0.2f, 0}})
                          .Event(0.2f, event_names::kDisableOnlyThisPopUp));
}

GameObject& Panel(Scene& scene, GameObject& popUp, const std::string& titleKey) {
    GameObject& panel = Rect(scene, &popUp, "Panel", {0, 0}, {760, 480});
    AddImage(panel, {.sprite = Sprite(scene, "panel.svg"), .catchesHits = true});
    // Half the panel's height is 240; a title 70 high centred at 190 ends at 225, which leaves 15
    // units under the panel's edge.
    Label(scene, &panel, "Title", {0, 190}, {600, 70},
          {.key = titleKey, .size = 44, .color = kNavy, .bold = true, .typeface = kDisplay});
    return panel;
}

// A banner pops in over the game screen, stays a moment and fades; it switches itself off at the end.
void BannerClip(engine::Animation& animation, const char* name, float length) {
    // The fade takes the last 0.2 s: a length of 1.5 holds full alpha until 1.3 and reaches 0 at
    // 1.5. The length must exceed 0.28, where the pop-in's last scale key lies, or the clip would
    // end before the banner settles at its true size.
    const float fade = length - 0.2f;
    animation.AddClip(
        AnimationClip(name, length)
            .Scale("", {{0, {0.3f, 0.3f}, engine::Ease::InOut}, {0.2f, {1.08f, 1.08f}}, {0.28f, {1, 1}}})
            .Alpha("", {{0, 1}, {fade, 1}, {length, 0}})
            .Alpha("Caption", {{0, 1}, {fade, 1}, {length, 0}})
            .Event(length, event_names::kDisableObject));
}

}  // namespace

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
    // False unless the caller asks for it, so decoration laid over a control does not take its
    // taps.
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
    text.typeface = spec.typeface;
    text.hAlign = spec.hAlign;
    text.vAlign = spec.vAlign;
    text.bestFit = spec.bestFit;
    text.followsTextSize = spec.followsTextSize;
    // A key wins over `text`. This comes after the other settings, so the language controller
    // receives a text whose size, typeface and fitting are already set.
    if (!spec.key.empty()) {
        if (auto* language = object.scene().GetService<LanguageController>())
            language->Show(text, spec.key);
        else
            text.text = spec.key;  // a scene built without the game's languages (a test's) shows the key
    }
    return text;
}

engine::Text& Caption(engine::Scene& scene, engine::GameObject& parent, const TextSpec& spec,
                      std::string name) {
    // The caption is inset by 12 units at each side and 6 above and below: a parent of 300 x 80
    // gives 276 x 68. The size is read at this moment, so give the parent its final size first. A
    // parent without a layout rectangle counts as 100 x 50.
    const auto* rect = parent.GetComponent<engine::RectTransform>();
    const engine::Vec2 size = rect ? rect->sizeDelta : engine::Vec2{100, 50};
    engine::GameObject& caption = Rect(scene, &parent, std::move(name), {0, 0}, {size.x - 24, size.y - 12});
    return AddText(caption, spec);
}

engine::Button& AddButton(engine::GameObject& object, std::function<void()> onClick) {
    auto& button = object.AddComponent<engine::Button>();
    // The graphic is looked up once, here, so the image must be added to the object before the
    // button.
    button.targetGraphic = object.GetComponent<engine::Graphic>();
    // An empty function is not registered; the caller can add listeners later through the returned
    // button.
    if (onClick) button.AddListener(std::move(onClick));
    return button;
}

const engine::render::Sprite* Sprite(Scene& scene, const char* file) {
    // The scene must already have its SpriteLibrary service, as the pointer is used without a
    // check. "panel.svg" is asked for as "sprites/panel.svg".
    return scene.GetService<engine::SpriteLibrary>()->Get(std::string("sprites/") + file);
}

GameObject& Layer(Scene& scene, GameObject* parent, std::string name) {
    return Rect(scene, parent, std::move(name), {0, 0}, kFull);
}

void PressAnimation(GameObject& object, float pressedScale) {
    auto& press = object.AddComponent<engine::Animation>();
    press.AddClip(
        AnimationClip("ButtonUp", 0.12f).Scale("", {{0, {pressedScale, pressedScale}}, {0.12f, {1, 1}}}));
    // Each clip starts at the scale where the other ends. With a pressed scale of 0.9, the press
    // goes from 1 to 0.9 in 0.08 s and the release returns to 1 in 0.12 s.
    press.AddClip(
        AnimationClip("ButtonDown", 0.08f).Scale("", {{0, {1, 1}}, {0.08f, {pressedScale, pressedScale}}}));
    object.AddComponent<PlayButtonAnimation>();
}

engine::Button& RoundButton(Scene& scene, GameObject* parent, std::string name, Vec2 at, float size,
                            Color color, const char* icon) {
    GameObject& object = Rect(scene, parent, std::move(name), at, {size, size});
    AddImage(object, {.sprite = Sprite(scene, "button_round.svg"), .color = color, .catchesHits = true});
    // The icon takes 60% of the base, 60 x 60 on a button of 100, and catches no hits, so a tap on
    // it belongs to the base.
    GameObject& iconObject = Rect(scene, &object, "Icon", {0, 0}, {size * 0.6f, size * 0.6f});
    AddImage(iconObject, {.sprite = Sprite(scene, icon), .preserveAspect = true});
    engine::Button& button = AddButton(object);
    PressAnimation(object, 0.9f);
    return button;
}

engine::Text& Label(Scene& scene, GameObject* parent, std::string name, Vec2 at, Vec2 size,
                    const TextSpec& spec) {
    GameObject& object = Rect(scene, parent, std::move(name), at, size);
    return AddText(object, spec);
}

PopUpParts PopUp(Scene& scene, GameObject& layer, std::string name, const std::string& titleKey,
                 const char* entry, const char* exit) {
    GameObject& popUp = Layer(scene, &layer, std::move(name));
    // The veil is made before the panel so that it lies behind it.
    Veil(scene, popUp);
    GameObject& panel = Panel(scene, popUp, titleKey);
    popUp.AddComponent<DisablePopUp>();
    auto& animation = popUp.AddComponent<engine::Animation>();
    PopUpClips(animation, entry, exit);
    // Switched off only once the objects, behaviour and clips are in place; the panel can still be
    // filled while the pop-up is closed.
    popUp.SetActive(false);
    return {popUp, panel, animation};
}

// Banners come in over the bottom bar, below the answers' captions, so that they never hide what
// the player is reading or about to tap (the question, the answers, the next level coming in).
constexpr Vec2 kBannerAt{0, -290};
// The ribbon comes to 364 x 140. Centred at -290 it reaches down to -360, half the height of
// kFull, so a larger scale would need a higher position to stay on the canvas.
constexpr float kBannerScale = 0.7f;  // of the ribbons' 520 x 200

BannerParts Banner(Scene& scene, GameObject* parent, std::string name, const char* sprite,
                   const std::string& captionKey, const char* clip, float length) {
    GameObject& banner = Rect(scene, parent, std::move(name), kBannerAt, Vec2{520, 200} * kBannerScale);
    // The ribbon leaves catchesHits off, since it lies over the bottom bar while the player may be
    // tapping there.
    AddImage(banner, {.sprite = Sprite(scene, sprite)});
    // Offset, box and font size share the ribbon's scale, so the caption keeps its place on the
    // art: the box is 280 x 49 and the font starts from 30.8 before any shrinking.
    GameObject& text =
        Rect(scene, &banner, "Caption", Vec2{0, -18} * kBannerScale, Vec2{400, 70} * kBannerScale);
    // A caption shrinks to its ribbon rather than spill over it: some languages say it longer.
    AddText(text, {.key = captionKey,
                   .size = 44 * kBannerScale,
                   .color = kNavy,
                   .bold = true,
                   .typeface = kDisplay,
                   .bestFit = true});
    banner.AddComponent<DisableThis>();
    auto& animation = banner.AddComponent<engine::Animation>();
    // The clip animates the banner itself through the empty path and the caption by name, with the
    // same alpha keys for both, so that ribbon and words fade together.
    BannerClip(animation, clip, length);
    banner.SetActive(false);
    return {banner, animation};
}

}  // namespace scene_kit
