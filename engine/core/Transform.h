#pragma once
// Position, rotation and scale of a scene object relative to its parent. The scenes are flat and seen
// by an orthographic camera: a turn about z turns the object, a turn about x or y only shortens it
// (and half a turn mirrors it).
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : m_owner(&owner) {}

    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale{1, 1, 1};

    GameObject& gameObject() const { return *m_owner; }

    // Turns about x and y are seen as the orthographic camera sees them: they shorten the object
    // along y and x, and half a turn mirrors it (a question turned about x reads upside down).
    Affine2D LocalMatrix() const {
        constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;
        const Vec3 seen{localScale.x * std::cos(localEulerAngles.y * kRadiansPerDegree),
                        localScale.y * std::cos(localEulerAngles.x * kRadiansPerDegree), localScale.z};
        return Affine2D::TRS(localPosition, localEulerAngles.z, seen);
    }
    Affine2D WorldMatrix() const;
    Affine2D ParentWorldMatrix() const;

    Vec3 position() const { return WorldMatrix().Apply({}); }
    void SetPosition(Vec3 world);
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldMatrix().Inverse().Apply(world); }
    Vec2 lossyScale() const { return WorldMatrix().Scale(); }

  private:
    GameObject* m_owner;
};

}  // namespace engine
