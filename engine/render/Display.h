#pragma once
// The window (or off-screen frame) the game is shown in, and how the 1280 x 720 reference canvas
// fits into it: scaled uniformly, centred, with bars on the sides or top and bottom.
#include "engine/core/Math.h"

namespace engine {

struct Display {
    static constexpr Vec2 kReference{1280, 720};

    int width = 1280;  // pixels
    int height = 720;

    // Pixels per canvas unit.
    float Scale() const {
        const float sx = static_cast<float>(width) / kReference.x,
                    sy = static_cast<float>(height) / kReference.y;
        return sx < sy ? sx : sy;
    }
    // The letterboxed area in screen pixels (y up from the bottom-left corner).
    Rect Viewport() const {
        const float s = Scale();
        const float w = kReference.x * s, h = kReference.y * s;
        return {(static_cast<float>(width) - w) / 2, (static_cast<float>(height) - h) / 2, w, h};
    }
    // Screen pixels (y up) <-> reference canvas units measured from the canvas centre. A zero-sized
    // (minimised) window shows nothing, so every screen point then means the canvas centre.
    Vec2 ScreenToReference(Vec2 screen) const {
        const Rect v = Viewport();
        const float s = Scale();
        if (!(s > 0)) return {};
        return {(screen.x - v.x) / s - kReference.x / 2, (screen.y - v.y) / s - kReference.y / 2};
    }
    Vec2 ReferenceToScreen(Vec2 reference) const {
        const Rect v = Viewport();
        const float s = Scale();
        return {(reference.x + kReference.x / 2) * s + v.x, (reference.y + kReference.y / 2) * s + v.y};
    }
};

}  // namespace engine
