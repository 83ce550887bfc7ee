/*
 * Works out a sprite's size before scaling and, from it and the object's world matrix, the
 * axis-aligned box around it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Vec2 SpriteRenderer::LocalSize() const {
    // One nonzero axis is enough to override the native size, so {2, 0} is returned unchanged.
    if (size.x != 0 || size.y != 0) return size;
    if (!sprite) return {};
    return sprite->nativeSize() * (1 / kPixelsPerUnit);
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite || !enabled() || !gameObject().activeInHierarchy()) return {};
    const Vec2 half = LocalSize() * 0.5f;
    const Affine2D world = transform().WorldMatrix();
    Bounds box;
    for (const Vec2 corner :
         {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}})
        box.Encapsulate(world.Apply({corner.x, corner.y, 0}));
    return box;
}

}  // namespace engine
