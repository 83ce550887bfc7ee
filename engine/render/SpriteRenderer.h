#pragma once
// A sprite in the world: drawn centred on its object, `size` world units across (by default the
// sprite's native size at 100 units per world unit), tinted, ordered by sortingOrder.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    static constexpr float kPixelsPerUnit = 100;

    const render::Sprite* sprite = nullptr;
    Color color;
    int sortingOrder = 0;
    bool flipX = false;
    // World size before the object's scale; zero means the sprite's native size / kPixelsPerUnit.
    Vec2 size;

    Vec2 LocalSize() const;
    // The world-space box around the drawn sprite (z of the object, zero depth); empty when the sprite
    // is not drawn (inactive object, disabled renderer, no sprite).
    Bounds bounds() const;
};

// A text in the world, like a sprite: centred on its object, `size` world units across.
class WorldText : public Component {
  public:
    std::string text;
    float fontSize = 0.5f;  // world units
    Color color{0, 0, 0, 1};
    bool bold = false;
    render::Typeface typeface = render::Typeface::Body;
    int sortingOrder = 0;
    Vec2 size{4, 1};
    render::HAlign hAlign = render::HAlign::Center;
};

}  // namespace engine
