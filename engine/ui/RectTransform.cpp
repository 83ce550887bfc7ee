#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransform::ContainsWorldPoint(Vec3 world) const {
    const Affine2D toWorld = transform().WorldMatrix();
    // A widget scaled to nothing (say, at the start of a pop-in) covers no point; its inverse would
    // otherwise fall back to a plain shift and make it catch taps at full size.
    if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return false;
    // Nor does a rectangle of no size (a hidden target over a word the text does not print).
    if (!(sizeDelta.x > 0) || !(sizeDelta.y > 0)) return false;
    return LocalRect().Contains(toWorld.Inverse().Apply(world).xy());
}

Bounds RectTransform::WorldBounds() const {
    const Affine2D toWorld = transform().WorldMatrix();
    const Rect r = LocalRect();
    Bounds box;
    for (const Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}})
        box.Encapsulate(toWorld.Apply({corner.x, corner.y, 0}));
    return box;
}

}  // namespace engine
