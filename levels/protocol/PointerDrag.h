#pragma once
// The pointer as the level scenes see it, in world units, and the two ways a level reads it: the
// pointer drag of a dragged piece with its drop test, and the swipe.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace levels {

// The pointer's world point through the main camera, `depth` in front of it. The level camera is
// orthographic: x and y do not depend on the depth.
engine::Vec3 PointerWorldPoint(const engine::Scene& scene, float depth);

// A dragged piece keeps the spot where it was gripped under the pointer, and its depth.
//
//     void OnMouseDown() override { if (canPlay) drag.Grip(flame->transform()); }
//     void OnMouseDrag() override { if (canPlay) drag.Follow(flame->transform()); }
//     void OnMouseUp() override { if (canPlay && levels::DroppedOn(*flame, *alpaga)) ... }
struct PointerDrag {
    engine::Vec3 screenPoint;  // the piece's screen point at the grip; z its depth before the camera
    engine::Vec3 offset;       // the piece's position minus the pointer's world point at the grip

    // At the press.
    void Grip(const engine::Transform& piece);
    // Where the piece goes for the pointer's position now: a level with a floor or a rail bends it.
    engine::Vec3 Target(const engine::Scene& scene) const;
    // The piece goes to Target().
    void Follow(engine::Transform& piece) const;
};

// The drop test: the dragged piece's position lies inside the world box of the target's sprite, on
// all three axes (so a piece at another depth misses). False when the target shows no sprite.
bool DroppedOn(const engine::GameObject& dragged, const engine::GameObject& target);

// A swipe is judged by how far the pointer has gone since the press, in world units.
struct Swipe {
    engine::Vec3 screenPoint;  // the pointer's world point at the press

    // At the press: the pointer's world point, at the depth kept from the previous press.
    void Press(const engine::Scene& scene);
    // The pointer's world point now minus the one at the press.
    engine::Vec3 Moved(const engine::Scene& scene) const;
};

}  // namespace levels
