/*
 * Flattens the active part of a scene into a sorted list of draw items in window pixels. Visit
 * walks the hierarchy and records an entry for each drawable component, with its matrix, fade and
 * sorting order; Build then applies the pressed tints, sorts the entries, converts them to items
 * and adds the letterbox bars. BuildUpcoming sends the scene's upcoming objects down the same
 * path. Entries point straight at the scene's components and are refilled by each build, as is the
 * record of which component each item came from.
 */
#include "engine/ui/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using render::DrawItem;
using render::DrawKind;
using render::PixelRect;

namespace {

constexpr float kDegreesPerRadian = 180.0f / 3.14159265358979f;

// Where a rectangle of an object's own space lands in the window: its unturned pixel rectangle, the
// clockwise turn on screen and whether it is mirrored.
struct Placement {
    PixelRect rect;
    float rotationDegrees = 0;
    bool mirrored = false;
    float pixelsPerLocalUnitY = 0;  // for font sizes
};

// `local` may be any rectangle in the object's space. The centre is carried through the matrix and
// the size scaled separately, because the item is turned about its own centre when drawn.
Placement Place(const Affine2D& toWorld, Rect local, const CameraView& view, float pixelsPerWorldUnit,
                int windowHeight) {
    Placement p;
    // Each scale is the length of one transformed axis, which a turn does not change and which is
    // never negative; the sign of a flip is found by the determinant below.
    const float scaleX = std::hypot(toWorld.a, toWorld.b), scaleY = std::hypot(toWorld.c, toWorld.d);
    // A negative determinant is a mirror: read it as a turn of the x-mirrored rectangle.
    p.mirrored = toWorld.a * toWorld.d - toWorld.b * toWorld.c < 0;
    // Negating the x axis takes the mirror out of the angle: a plain x flip (a = -1) reads as no
    // turn instead of a half turn. A plain y flip (d = -1) reads as mirrored plus a half turn,
    // which is the same picture.
    const float worldDegrees = p.mirrored ? std::atan2(-toWorld.b, -toWorld.a) * kDegreesPerRadian
                                          : std::atan2(toWorld.b, toWorld.a) * kDegreesPerRadian;
    // Counter-clockwise in the y-up world is clockwise-negative on the y-down screen.
    p.rotationDegrees = worldDegrees == 0 ? 0 : -worldDegrees;

    const Vec2 centre = local.Center();
    const Vec3 screen = view.WorldToScreenPoint(toWorld.Apply({centre.x, centre.y, 0}));
    const float w = local.w * scaleX * pixelsPerWorldUnit, h = local.h * scaleY * pixelsPerWorldUnit;
    // Screen y grows upwards and window y downwards: in a window 720 high, a centre at y 100 with
    // height 40 puts the top at 720 - 100 - 20 = 600.
    p.rect = {screen.x - w / 2, static_cast<float>(windowHeight) - screen.y - h / 2, w, h};
    p.pixelsPerLocalUnitY = scaleY * pixelsPerWorldUnit;
    return p;
}

// Shrinks `r` about its centre to the sprite's shape.
Rect FitAspect(Rect r, Vec2 nativeSize) {
    // Empty, negative or NaN sizes leave the rectangle as it is and keep the divisions below from
    // running on zero.
    if (!(nativeSize.x > 0) || !(nativeSize.y > 0) || !(r.w > 0) || !(r.h > 0)) return r;
    // A square sprite in a 200 x 100 rectangle has aspect 1 against 2, so the width drops to 100
    // and 50 stays free on either side.
    const float spriteAspect = nativeSize.x / nativeSize.y;
    const Vec2 centre = r.Center();
    if (spriteAspect > r.w / r.h)
        r.h = r.w / spriteAspect;
    else
        r.w = r.h * spriteAspect;
    return {centre.x - r.w / 2, centre.y - r.h / 2, r.w, r.h};
}

// The tint darkens the colour channels alone, while the fade touches alpha alone.
Color Tinted(Color c, float tint, float alpha) { return {c.r * tint, c.g * tint, c.b * tint, c.a * alpha}; }

// Resets a reused item to the defaults while keeping its text buffer.
void Reset(DrawItem& item) {
    // Moving the string out first saves its capacity, which assigning a new DrawItem would give
    // up.
    std::string text = std::move(item.text);
    item = DrawItem{};
    text.clear();
    item.text = std::move(text);
}

}  // namespace

// Does not touch the item's sprite or fill, so a reused item has to be reset beforehand, as Build
// does.
void FillTextItem(DrawItem& item, const Text& text, const RectTransform& rect, const Affine2D& toWorld,
                  const CameraView& view, float tint, float alpha, float textScale) {
    const Placement p =
        Place(toWorld, rect.LocalRect(), view, view.PixelsPerWorldUnit(), view.display.height);
    item.kind = DrawKind::Text;
    item.rect = p.rect;
    item.rotationDegrees = p.rotationDegrees;
    item.flipX = p.mirrored;
    item.color = Tinted(text.color, tint, alpha);
    item.text.assign(text.text);
    // From local units to window pixels: a 24 unit font at text scale 1.25 and 1.5 pixels a unit
    // gives 45.
    item.fontPixels = text.fontSize * (text.followsTextSize ? textScale : 1) * p.pixelsPerLocalUnitY;
    item.bold = text.bold;
    item.typeface = text.typeface;
    item.hAlign = text.hAlign;
    item.vAlign = text.vAlign;
    item.wrap = text.wrap;
    item.bestFit = text.bestFit;
}

float TextScaleOf(const Text& text) {
    if (!text.followsTextSize) return 1;
    const Canvas* root = nullptr;
    // The walk goes on to the top and the last canvas found wins, so the outermost one decides.
    // Visit takes the scale from the same canvas on its way down.
    for (const GameObject* object = &text.gameObject(); object; object = object->parent())
        if (const auto* canvas = object->GetComponent<Canvas>()) root = canvas;
    return root ? root->textScale : 1;
}

render::DrawList DrawListBuilder::Build(Scene& scene) {
    render::DrawList list;
    Build(scene, list);
    return list;
}

// `scope` is passed by value: what an object changes in it reaches its subtree but not its
// siblings.
void DrawListBuilder::Visit(GameObject& object, const Affine2D& parentToWorld, CanvasScope scope) {
    if (m_upcoming) {
        // Visited from the roots down, so an object's own flag decides; an upcoming one shows as if on.
        const bool upcoming = std::find(m_upcoming->begin(), m_upcoming->end(), &object) != m_upcoming->end();
        // Being upcoming passes down to the whole subtree, yet a switched-off child that is not
        // listed itself still ends the walk there.
        if (!object.activeSelf() && !upcoming) return;
        scope.upcoming = scope.upcoming || upcoming;
    } else if (!object.activeInHierarchy()) {
        return;
    }

    const RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    // This pass runs before any entry is made, so a graphic gets its rectangle wherever the
    // RectTransform stands among the components. The first component of each kind counts.
    for (const auto& component : object.components()) {
        if (!rect) rect = dynamic_cast<const RectTransform*>(component.get());
        if (!canvas) canvas = dynamic_cast<Canvas*>(component.get());
        if (!group) group = dynamic_cast<const CanvasGroup*>(component.get());
    }
    if (group && group->enabled()) {
        // Nested fades multiply: 0.5 inside 0.5 draws at 0.25. A disabled group adds nothing, but
        // the fade from above still holds.
        scope.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
        // Wholly faded out: nothing below shows (what is made ahead still is).
        if (scope.alpha <= 0 && !m_upcoming) return;
    }
    if (canvas) {
        if (!scope.inside) {
            canvas->FitToCamera();  // before its matrix is read below
            scope.textScale = canvas->textScale;
        }
        // A nested canvas that does not override keeps the order handed down, which agrees with
        // Canvas::EffectiveSortingOrder.
        if (!scope.inside || canvas->overrideSorting) scope.order = canvas->sortingOrder;
        // The outermost canvas starts out shown if enabled. Below a disabled canvas `shown` stays
        // false, even for an enabled nested one. This has to run before `inside` is set.
        scope.shown = (scope.shown || !scope.inside) && canvas->enabled();
        scope.inside = true;
    }
    // Built from the parent's matrix, so each object costs one multiplication instead of a climb
    // to its root.
    const Affine2D toWorld = parentToWorld * object.transform().LocalMatrix();

    // While building upcoming objects, the others are still walked for their matrix and scope but
    // add no entries.
    const bool collect = !m_upcoming || scope.upcoming;
    for (const auto& owned : object.components()) {
        const Component* component = owned.get();
        if (!collect || !component->enabled()) continue;
        Entry entry{.order = 0,
                    .sequence = static_cast<std::uint32_t>(m_entries.size()),
                    .source = Source::Image,
                    .component = component,
                    .rect = rect,
                    .toWorld = toWorld,
                    .tint = 1,
                    .alpha = scope.alpha,
                    .textScale = scope.textScale};
        if (const auto* graphic = dynamic_cast<const Graphic*>(component)) {
            // Widgets need a rectangle and an enabled chain of canvases; the sprites and world
            // texts below need neither and bring their own sorting order.
            if (!scope.shown || !rect || graphic->color.a <= 0) continue;
            if (const auto* text = dynamic_cast<const Text*>(graphic)) {
                if (text->text.empty()) continue;
                entry.source = Source::Text;
            } else if (!dynamic_cast<const Image*>(graphic)) {
                continue;  // a graphic kind this builder does not know how to draw
            }
            entry.order = scope.order;
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component)) {
            if (!sprite->sprite || sprite->color.a <= 0) continue;
            entry.source = Source::Sprite;
            entry.order = sprite->sortingOrder;
        } else if (const auto* worldText = dynamic_cast<const WorldText*>(component)) {
            if (worldText->text.empty() || worldText->color.a <= 0) continue;
            entry.source = Source::WorldText;
            entry.order = worldText->sortingOrder;
        } else {
            // The button is only noted here, because its target graphic may come later in the
            // walk.
            if (const auto* button = dynamic_cast<const Button*>(component); button && button->Tint() != 1)
                m_pressedButtons.push_back(button);
            continue;
        }
        m_entries.push_back(entry);
    }

    // Children follow the object's own components, so at equal sorting order they are drawn over
    // their parent.
    for (std::size_t i = 0; i < object.children().size(); ++i) Visit(*object.children()[i], toWorld, scope);
}

// Runs once the walk is complete, when every possible target has its entry. Two pressed buttons
// sharing a target multiply their tints, 0.8 * 0.8 = 0.64; a target that is not being drawn
// matches no entry.
void DrawListBuilder::ApplyPressedTints() {
    for (const Button* button : m_pressedButtons) {
        const Component* target = button->targetGraphic;
        if (!target) target = button->gameObject().GetComponent<Graphic>();
        for (Entry& entry : m_entries)
            if (entry.component == target) entry.tint *= button->Tint();
    }
}

void DrawListBuilder::BuildUpcoming(Scene& scene, render::DrawList& out) {
    m_upcoming = &scene.upcoming();
    Build(scene, out);
    // A pointer left set would make the next ordinary Build collect upcoming objects only.
    m_upcoming = nullptr;
}

void DrawListBuilder::Build(Scene& scene, render::DrawList& out) {
    m_entries.clear();
    m_pressedButtons.clear();
    for (std::size_t i = 0; i < scene.roots().size(); ++i)
        Visit(*scene.roots()[i], Affine2D{}, CanvasScope{});
    ApplyPressedTints();
    // The sequence makes every key unique, so this unstable (and allocation-free) sort keeps ties in
    // hierarchy order.
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });

    const Camera* camera = Camera::Main(scene);
    const CameraView view = Camera::ViewOf(scene);
    const float pixelsPerWorldUnit = view.PixelsPerWorldUnit();
    const int height = view.display.height;
    out.width = view.display.width;
    out.height = height;
    out.clearColor = camera ? camera->background : Color{0, 0, 0, 1};

    // The letterbox bars are drawn over everything in the clear colour, hiding world objects that
    // stand outside the view.
    const Rect viewport = view.display.Viewport();
    const float windowW = static_cast<float>(view.display.width), windowH = static_cast<float>(height);
    // The viewport's y counts from the bottom of the window. For a window 800 high with a viewport
    // 720 high at y 40, the top bar covers 0 to 40 and the bottom one 760 to 800.
    const float top = windowH - (viewport.y + viewport.h), right = windowW - (viewport.x + viewport.w);
    // Keeps slivers left by rounding from becoming bars.
    constexpr float kVisible = 0.01f;  // pixels
    const PixelRect bars[] = {{0, 0, windowW, top},
                              {0, windowH - viewport.y, windowW, viewport.y},
                              {0, 0, viewport.x, windowH},
                              {windowW - right, 0, right, windowH}};
    std::size_t barCount = 0;
    // Each comparison adds 0 or 1. The test has to match the one in the last loop, or the items
    // written there would not match the number made room for.
    for (const PixelRect& bar : bars) barCount += bar.w > kVisible && bar.h > kVisible;

    // Sized once before filling, so the `item` references below stay valid. Items kept from an
    // earlier build bring their text buffers along for Reset to reuse.
    out.items.resize(m_entries.size() + barCount);
    // Runs parallel to the items; the bars come from no component and keep null.
    m_itemSources.assign(out.items.size(), nullptr);
    std::size_t next = 0;
    for (const Entry& entry : m_entries) {
        m_itemSources[next] = entry.component;
        DrawItem& item = out.items[next++];
        Reset(item);
        switch (entry.source) {
            case Source::Image: {
                const auto& image = static_cast<const Image&>(*entry.component);
                Rect local = static_cast<const RectTransform*>(entry.rect)->LocalRect();
                // Only the drawn rectangle shrinks to the sprite's shape; the widget's own one is
                // left as it is.
                if (image.sprite && image.preserveAspect)
                    local = FitAspect(local, image.sprite->nativeSize());
                const Placement p = Place(entry.toWorld, local, view, pixelsPerWorldUnit, height);
                item.kind = image.sprite ? DrawKind::Sprite : DrawKind::Solid;
                item.sprite = image.sprite;
                item.rect = p.rect;
                item.rotationDegrees = p.rotationDegrees;
                item.flipX = p.mirrored;
                item.color = Tinted(image.color, entry.tint, entry.alpha);
                // Out-of-range fill amounts are held between empty and full.
                item.fillX = std::clamp(image.fillAmount, 0.0f, 1.0f);
                break;
            }
            case Source::Text:
                FillTextItem(item, static_cast<const Text&>(*entry.component),
                             static_cast<const RectTransform&>(*entry.rect), entry.toWorld, view, entry.tint,
                             entry.alpha, entry.textScale);
                break;
            case Source::Sprite: {
                const auto& sprite = static_cast<const SpriteRenderer&>(*entry.component);
                const Vec2 size = sprite.LocalSize();
                // The rectangle is centred on the object's origin.
                const Placement p = Place(entry.toWorld, {-size.x / 2, -size.y / 2, size.x, size.y}, view,
                                          pixelsPerWorldUnit, height);
                item.kind = DrawKind::Sprite;
                item.sprite = sprite.sprite;
                item.rect = p.rect;
                item.rotationDegrees = p.rotationDegrees;
                // The sprite's own flip and a mirroring matrix cancel out when both are present.
                item.flipX = sprite.flipX != p.mirrored;
                item.color = Tinted(sprite.color, 1, entry.alpha);
                break;
            }
            case Source::WorldText: {
                const auto& text = static_cast<const WorldText&>(*entry.component);
                const Placement p =
                    Place(entry.toWorld, {-text.size.x / 2, -text.size.y / 2, text.size.x, text.size.y}, view,
                          pixelsPerWorldUnit, height);
                // vAlign, wrap and bestFit are not set for world texts and stay at the DrawItem
                // defaults that Reset restored.
                item.kind = DrawKind::Text;
                item.rect = p.rect;
                item.rotationDegrees = p.rotationDegrees;
                item.flipX = p.mirrored;
                item.color = Tinted(text.color, 1, entry.alpha);
                item.text.assign(text.text);
                item.fontPixels = text.fontSize * p.pixelsPerLocalUnitY;
                item.bold = text.bold;
                item.typeface = text.typeface;
                item.hAlign = text.hAlign;
                break;
            }
        }
    }
    // Written after the sorted entries, so no sorting order can lift anything above the bars.
    for (const PixelRect& bar : bars) {
        if (!(bar.w > kVisible && bar.h > kVisible)) continue;
        DrawItem& item = out.items[next++];
        Reset(item);
        item.kind = DrawKind::Solid;
        item.rect = bar;
        item.color = out.clearColor;
    }
}

}  // namespace engine
