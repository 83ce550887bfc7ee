/*
 * Turns the pointer's screen position into world points and builds dragging, dropping and swiping
 * on them. Grip must come before Target or Follow, and Press before Moved, since the later calls
 * measure against what the first one stored.
 */
#include "levels/protocol/PointerDrag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace levels {

namespace {

engine::Vec2 PointerPosition(const engine::Scene& scene) {
    const auto* input = scene.GetService<engine::Input>();
    return input ? input->mousePosition() : engine::Vec2{};
}

}  // namespace

engine::Vec3 PointerWorldPoint(const engine::Scene& scene, float depth) {
    const engine::Vec2 pointer = PointerPosition(scene);
    return engine::Camera::ViewOf(scene).ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void PointerDrag::Grip(const engine::Transform& piece) {
    const engine::Scene& scene = piece.gameObject().scene();
    const engine::Vec3 position = piece.position();
    screenPoint = engine::Camera::ViewOf(scene).WorldToScreenPoint(position);
    // Measured at the piece's own depth, which Target uses again, so an unmoved pointer leaves the
    // piece in place. A piece at x 3 gripped at x 2.5 keeps 0.5; with the pointer at 4 it goes to
    // 4.5.
    offset = position - PointerWorldPoint(scene, screenPoint.z);
}

engine::Vec3 PointerDrag::Target(const engine::Scene& scene) const {
    return PointerWorldPoint(scene, screenPoint.z) + offset;
}

void PointerDrag::Follow(engine::Transform& piece) const {
    piece.SetPosition(Target(piece.gameObject().scene()));
}

bool DroppedOn(const engine::GameObject& dragged, const engine::GameObject& target) {
    const auto* sprite = target.GetComponent<engine::SpriteRenderer>();
    // Only the dragged piece's position counts, not its size.
    return sprite && sprite->bounds().Contains(dragged.transform().position());
}

void Swipe::Press(const engine::Scene& scene) { screenPoint = PointerWorldPoint(scene, screenPoint.z); }

engine::Vec3 Swipe::Moved(const engine::Scene& scene) const {
    return PointerWorldPoint(scene, screenPoint.z) - screenPoint;
}

}  // namespace levels
