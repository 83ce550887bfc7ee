#pragma once
// Position, rotation and scale of a scene object relative to its parent. Rotation is applied about
// the z axis (the x and y Euler angles are kept but the 2D scenes never turn about them).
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

    Affine2D LocalMatrix() const { return Affine2D::TRS(localPosition, localEulerAngles.z, localScale); }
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
