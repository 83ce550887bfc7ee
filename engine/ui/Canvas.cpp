/*
 * Fits a root canvas to the camera's view, resolves the sorting order of nested ones and converts
 * points between screen, world and widget space. Being a root is not stored but looked up through
 * the parents on each call, so a canvas given a new parent changes its role at once.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The search starts at the parent, since from its own object a canvas would find itself.
const Canvas* OuterCanvas(const Canvas& canvas) {
    const GameObject* parent = canvas.gameObject().parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return OuterCanvas(*this) == nullptr; }

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    // Climbs until a canvas overrides the sorting or has none above it.
    const Canvas* outer = OuterCanvas(*this);
    return outer ? outer->EffectiveSortingOrder() : sortingOrder;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    Vec3 world = Camera::ViewOf(scene()).ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = transform().position().z;
    return world;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    return Camera::ViewOf(scene()).WorldToScreenPoint(world).xy();
}

bool Canvas::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local) const {
    const Camera* camera = Camera::Main(scene());
    if (!camera) return false;
    const Affine2D toWorld = rect.transform().WorldMatrix();
    // A zero determinant has no inverse; `local` is left untouched.
    if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return false;  // scaled to nothing
    Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    world.z = toWorld.tz;
    local = toWorld.Inverse().Apply(world).xy();
    return true;
}

void Canvas::FitToCamera() {
    if (!isRootCanvas() || !fitsCamera) return;
    // Without a camera the picture is the default view at the origin; the canvas matches it.
    const CameraView view = Camera::ViewOf(scene());
    // orthographicSize is half the view's height: at size 5, 10 world units over 720 canvas units
    // is about 0.0139 each.
    const float worldPerUnit = 2 * view.orthographicSize / Display::kReference.y;
    // Root canvases sit at the top of the hierarchy, or under plain unturned, unscaled holders.
    Transform& t = transform();
    t.localEulerAngles = {};
    t.localScale = {worldPerUnit, worldPerUnit, 1};
    t.SetPosition({view.position.x, view.position.y, 0});
    if (auto* rect = gameObject().GetComponent<RectTransform>()) rect->sizeDelta = Display::kReference;
}

Canvas* Canvas::Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

}  // namespace engine
