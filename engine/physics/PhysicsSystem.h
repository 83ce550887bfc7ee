#pragma once
// The scene's 2D colliders: which one lies under a point, and trigger contacts on every fixed step.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

class Collider2D;
class GameObject;

class PhysicsSystem : public SceneSystem {
  public:
    // Which object is drawn above which is the drawing modules' knowledge, not ours: the input
    // module hands us its sorting order (sprite renderer or canvas). Without one every object
    // sorts as 0 and only the hierarchy order counts.
    using SortingOrderOf = std::function<int(const GameObject&)>;
    void SetSortingOrder(SortingOrderOf sortingOrderOf) { m_sortingOrderOf = std::move(sortingOrderOf); }
    bool hasSortingOrder() const { return static_cast<bool>(m_sortingOrderOf); }

    // Called by colliders when they are added to and removed from an object.
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    const std::vector<Collider2D*>& colliders() const { return m_colliders; }

    // The topmost collider taking part whose shape contains the world point, or null. Topmost is the
    // higher sorting order, then the later object in hierarchy order (drawn later, so on top).
    Collider2D* OverlapPoint(Vec2 world) const;

    // Trigger contacts: two colliders, at least one a trigger, both taking part, that overlap at the
    // end of a fixed step and did not at the end of the one before. Each trigger of the pair tells
    // its object's enabled components OnTriggerEnter2D(other) once; the pair must separate before it
    // is reported again.
    void AfterFixedUpdate() override;
    void SceneCleared() override;
    // Every collider is where the last fixed step saw it, so the next one would find the same contacts.
    bool Idle() const override;

    // True when `a` is drawn before `b` at equal sorting order: `a` comes first in the hierarchy.
    static bool HierarchyBefore(const GameObject& a, const GameObject& b);

  private:
    struct Pair {
        Collider2D* first;
        Collider2D* second;
        bool operator==(const Pair&) const = default;
    };
    bool StillTouching(const Pair& pair) const;
    static void Notify(Collider2D& trigger, Collider2D& other);

    std::vector<Collider2D*> m_colliders;  // registration order
    std::vector<Pair> m_contacts;          // pairs touching at the end of the last fixed step
    // Reused every step, so contacts cost no allocation once the scene has settled.
    std::vector<Bounds> m_bounds;        // of m_seen, as the last fixed step began
    std::vector<std::size_t> m_present;  // indices of the colliders with bounds in that step
    std::vector<Collider2D*> m_seen;     // m_colliders then
    std::vector<Pair> m_touching;
    std::vector<Pair> m_entered;
    SortingOrderOf m_sortingOrderOf;
};

}  // namespace engine
