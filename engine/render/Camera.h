#pragma once
// The main camera: orthographic, looking at the level scenes along z. Its view is exactly the
// letterboxed reference canvas, so canvas and world share one picture: 720 canvas units tall is
// 2 x orthographicSize world units tall.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Display.h"

namespace engine {

class Scene;

// What a camera shows, in which window: the conversions between screen pixels (y up) and world
// points, usable with or without a camera object.
struct CameraView {
    Vec3 position;               // the camera's world position; the view is centred on its x, y
    float orthographicSize = 5;  // half the view height in world units
    Display display;

    // Window pixels per world unit; 0 for a degenerate view (zero-sized window or view), in which
    // case every world point shows at the viewport's centre and every screen point means the centre.
    float PixelsPerWorldUnit() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
};

class Camera : public Component {
  public:
    float orthographicSize = 5;  // half the view height in world units
    Color background{0, 0, 0, 1};

    // World units per reference canvas unit.
    float WorldPerCanvasUnit() const { return 2 * orthographicSize / Display::kReference.y; }

    // Screen pixels (y up) with z = depth in front of the camera -> world point. For this orthographic
    // camera x and y do not depend on the depth; the world z is the camera's z plus the depth.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World point -> screen pixels (y up), z = depth in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;

    CameraView View() const;

    // The camera tagged "MainCamera" (or the first camera) of the scene; null when there is none.
    // Only cameras that are enabled on active objects count, in hierarchy order.
    static Camera* Main(const Scene& scene);
    // The main camera's view, or a default one (at the origin, orthographicSize 5) without a camera.
    static CameraView ViewOf(const Scene& scene);
    // The scene's Display service, or the default 1280 x 720 window when none is set.
    static const Display& DisplayOf(const Scene& scene);

  private:
    const Display& display() const;
};

}  // namespace engine
