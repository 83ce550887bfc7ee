#pragma once
// Turns a scene into the draw list of one frame: the widgets of every canvas and the sprites and texts
// of the world, back to front, in window pixels. Widgets take their canvas's sorting order, world
// objects their own; equal orders keep hierarchy order. Root canvases are fitted to the camera first.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Button;
class Component;
class GameObject;
class RectTransform;
class Scene;
class Text;
struct CameraView;

// A text widget's draw item as a frame draws it (window pixels, y down), its object placed in the
// world by `toWorld`: the one place that says how a Text is drawn, for the builder and for whatever
// must know where its words land (TextCover).
// `alpha` is the CanvasGroups' above it, `textScale` its root canvas's (TextScaleOf).
void FillTextItem(render::DrawItem& item, const Text& text, const RectTransform& rect,
                  const Affine2D& toWorld, const CameraView& view, float tint = 1, float alpha = 1,
                  float textScale = 1);
// The size a text is drawn at, as a share of its font size: its root canvas's textScale when it follows
// the player's text size (Text::followsTextSize), else 1.
float TextScaleOf(const Text& text);

class DrawListBuilder {
  public:
    render::DrawList Build(Scene& scene);
    // Fills `out` in place, reusing its items (and their text buffers): once the picture's shape has
    // settled, a frame allocates nothing.
    void Build(Scene& scene, render::DrawList& out);
    // The draw list of the scene's upcoming objects (Scene::upcoming) as they would be drawn if they were
    // active now, and nothing else: what a drawer can make ahead of their first frame.
    void BuildUpcoming(Scene& scene, render::DrawList& out);
    // The component each item of the last list was built from, item by item (null for the letterbox
    // bars): the runtime finds a widget's draw item with it.
    const std::vector<const Component*>& itemSources() const { return m_itemSources; }

  private:
    enum class Source : std::uint8_t { Image, Text, Sprite, WorldText };
    struct Entry {
        int order = 0;
        std::uint32_t sequence = 0;  // hierarchy order, for ties
        Source source = Source::Image;
        const Component* component = nullptr;
        const Component* rect = nullptr;  // the widget's RectTransform
        Affine2D toWorld;
        float tint = 1;   // the pressed look of a button
        float alpha = 1;  // the CanvasGroups' above it, multiplied
        float textScale = 1;
    };
    struct CanvasScope {
        bool inside = false;  // under some canvas (enabled or not)
        bool shown = false;   // every canvas on the way down is enabled
        int order = 0;
        bool upcoming = false;  // under an upcoming object (BuildUpcoming)
        float alpha = 1;        // the CanvasGroups' on the way down, multiplied
        float textScale = 1;    // the root canvas's
    };

    void Visit(GameObject& object, const Affine2D& parentToWorld, CanvasScope scope);
    void ApplyPressedTints();

    const std::vector<const GameObject*>* m_upcoming = nullptr;  // while BuildUpcoming runs
    std::vector<Entry> m_entries;
    std::vector<const Button*> m_pressedButtons;
    std::vector<const Component*> m_itemSources;
};

}  // namespace engine
