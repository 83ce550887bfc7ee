#pragma once
// The layout rectangle of a widget: a size and an anchored position measured from the centre of the
// parent's rectangle to the centre of this one (anchors and pivot are always the centres). The
// anchored position is the object's local position, so rotation and scale come from its transform.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform : public Component {
  public:
    Vec2 sizeDelta{100, 100};  // width and height in the parent's canvas units

    Vec2 anchoredPosition() const { return transform().localPosition.xy(); }
    void SetAnchoredPosition(Vec2 p) {
        transform().localPosition.x = p.x;
        transform().localPosition.y = p.y;
    }
    // The rectangle in this object's own space, centred on its origin.
    Rect LocalRect() const { return {-sizeDelta.x / 2, -sizeDelta.y / 2, sizeDelta.x, sizeDelta.y}; }
    // Whether a world point falls inside the (possibly rotated) rectangle; one of no size holds none.
    bool ContainsWorldPoint(Vec3 world) const;
    // The world-space box around the rectangle's four corners (depth of the object, zero thickness).
    Bounds WorldBounds() const;
};

}  // namespace engine
