#pragma once
// 2D colliders: the areas that take pointer presses on scene objects and that meet in trigger
// contacts. A collider takes part only while it is enabled and its object is active in the hierarchy;
// otherwise its bounds are empty and nothing finds it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsSystem;

class Collider2D : public Component {
  public:
    bool isTrigger = false;  // reports OnTriggerEnter2D to its object's components
    Vec2 offset;             // centre of the shape in the object's local units

    // The world-space box around the shape: x and y from the shape, z the object's world depth with
    // zero thickness. Empty while the collider is disabled or its object inactive.
    virtual Bounds bounds() const = 0;
    // Whether a world point lies inside the shape itself (a turned box is tested as turned).
    virtual bool OverlapPoint(Vec2 world) const = 0;

    // Enabled and on an object that is active in the hierarchy.
    bool takesPart() const;

  protected:
    // Registers with the scene's PhysicsSystem; a scene without one is misuse and is logged.
    void OnAttach() override;
    void OnDetach() override;

  private:
    PhysicsSystem* m_physics = nullptr;
};

class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1, 1};  // in the object's local units
    // On an object with a layout rectangle, use the rectangle's size instead of `size`.
    bool fitRect = true;

    // The box size in local units, after fitRect.
    Vec2 boxSize() const;
    Bounds bounds() const override;
    bool OverlapPoint(Vec2 world) const override;
};

}  // namespace engine
