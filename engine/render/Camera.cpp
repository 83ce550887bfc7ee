/*
 * Converts between window pixels and world points for an orthographic view, and picks the camera a
 * scene is seen through. A camera's conversions go through View(), which copies its position, size
 * and display into a CameraView, so the arithmetic sits in one place and later changes to the
 * camera need a new view.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

float CameraView::PixelsPerWorldUnit() const {
    const float viewportHeight = display.Viewport().h;
    const float perUnit = viewportHeight / (2 * orthographicSize);
    // A size so small that the quotient overflows passes the first two tests; isfinite turns it
    // into 0. A 720 pixel high viewport with size 5 gives 720 / 10 = 72.
    return orthographicSize > 0 && viewportHeight > 0 && std::isfinite(perUnit) ? perUnit : 0;
}

Vec3 CameraView::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 centre = display.Viewport().Center();
    const float perUnit = PixelsPerWorldUnit();
    if (perUnit <= 0) return {position.x, position.y, position.z + screen.z};
    // With the camera at x = 0, centre 640 and 72 pixels per unit, screen x 712 becomes world x 1.
    return {position.x + (screen.x - centre.x) / perUnit, position.y + (screen.y - centre.y) / perUnit,
            position.z + screen.z};
}

Vec3 CameraView::WorldToScreenPoint(Vec3 world) const {
    const Vec2 centre = display.Viewport().Center();
    const float perUnit = PixelsPerWorldUnit();
    return {centre.x + (world.x - position.x) * perUnit, centre.y + (world.y - position.y) * perUnit,
            world.z - position.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return View().ScreenToWorldPoint(screen); }
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return View().WorldToScreenPoint(world); }

CameraView Camera::View() const { return {transform().position(), orthographicSize, display()}; }

const Display& Camera::display() const { return DisplayOf(scene()); }

const Display& Camera::DisplayOf(const Scene& scene) {
    // Static because a reference to it is returned and must outlive the call.
    static const Display fallback;
    const Display* display = scene.GetService<Display>();
    return display ? *display : fallback;
}

namespace {

Camera* UsableCamera(const GameObject& object) {
    Camera* camera = object.GetComponent<Camera>();
    return camera && camera->enabled() ? camera : nullptr;
}

// Depth first in hierarchy order; inactive subtrees hold no usable camera.
void FindCameras(const GameObject& object, Camera*& tagged, Camera*& first) {
    // Once a tagged camera is found, the remaining calls return here, so the first tagged one
    // wins.
    if (tagged || !object.activeInHierarchy()) return;
    if (Camera* camera = UsableCamera(object)) {
        // Only a fallback: the search goes on, as a tagged camera may come later.
        if (!first) first = camera;
        if (object.tag() == "MainCamera") {
            tagged = camera;
            return;
        }
    }
    for (const GameObject* child : object.children()) FindCameras(*child, tagged, first);
}

}  // namespace

Camera* Camera::Main(const Scene& scene) {
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (const GameObject* root : scene.roots()) FindCameras(*root, tagged, first);
    return tagged ? tagged : first;
}

CameraView Camera::ViewOf(const Scene& scene) {
    if (const Camera* camera = Main(scene)) return camera->View();
    return {{}, 5, DisplayOf(scene)};
}

}  // namespace engine
