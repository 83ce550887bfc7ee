#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem.h"
// Only the rectangle's size field is read (no call into the ui library), so physics needs no link
// to it: the layout rectangle stays a ui type.
#include "engine/ui/RectTransform.h"

namespace engine {

bool Collider2D::takesPart() const { return enabled() && gameObject().activeInHierarchy(); }

void Collider2D::OnAttach() {
    m_physics = scene().GetService<PhysicsSystem>();
    if (!m_physics) {
        LogWarning(
            Concat("the collider on '", gameObject().name(),
                   "' is not in any physics system: add a PhysicsSystem to the scene before building it"));
        return;
    }
    m_physics->Register(*this);
}

void Collider2D::OnDetach() {
    if (m_physics) m_physics->Unregister(*this);
    m_physics = nullptr;
}

Vec2 BoxCollider2D::boxSize() const {
    if (fitRect)
        if (const auto* rect = gameObject().GetComponent<RectTransform>()) return rect->sizeDelta;
    return size;
}

Bounds BoxCollider2D::bounds() const {
    if (!takesPart()) return {};
    const Affine2D world = transform().WorldMatrix();
    const Vec2 half = boxSize() * 0.5f;
    Bounds box;
    for (const Vec2 corner :
         {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}})
        box.Encapsulate(world.Apply({offset.x + corner.x, offset.y + corner.y, 0}));
    return box;
}

bool BoxCollider2D::OverlapPoint(Vec2 point) const {
    if (!takesPart()) return false;
    const Affine2D world = transform().WorldMatrix();
    // A box squashed to nothing covers no point (and has no inverse to test with).
    if (std::fabs(world.a * world.d - world.b * world.c) < 1e-12f) return false;
    const Vec3 local = world.Inverse().Apply({point.x, point.y, 0});
    const Vec2 half = boxSize() * 0.5f;
    return std::fabs(local.x - offset.x) <= std::fabs(half.x) &&
           std::fabs(local.y - offset.y) <= std::fabs(half.y);
}

}  // namespace engine
