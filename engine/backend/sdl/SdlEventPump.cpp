/*
 * Drains SDL's event queue and turns each event into a call on the input, display, window or
 * application it is handed. PumpEvents takes events off the queue one by one and gives each to
 * Handle, a single switch over the event type. Pointer events first pass through one of two
 * coordinate helpers, since mouse and finger positions arrive in different units. No state is kept
 * here between calls; what an event changes lives in the objects passed in.
 */
#include "engine/backend/sdl/SdlEventPump.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlWindow.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Display.h"

namespace engine::sdl {

namespace {

// SDL reports the mouse in window points (y down) and touches in 0..1; the engine wants drawable
// pixels with y up.
Vec2 FromWindowPoints(SdlWindow& window, float x, float y) {
    // Starts at 1 x 1 and is checked again below, so a window reporting a zero size cannot cause a
    // division by zero.
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(window.sdlWindow(), &pointsW, &pointsH);
    const PixelSize pixels = window.pixelSize();
    const float sx = static_cast<float>(pixels.width) / static_cast<float>(pointsW > 0 ? pointsW : 1);
    const float sy = static_cast<float>(pixels.height) / static_cast<float>(pointsH > 0 ? pointsH : 1);
    // Scaling comes before the flip, because the height subtracted from is in pixels. With a 640 x
    // 360 point window over 1280 x 720 pixels, the point (100, 100) becomes (200, 720 - 200) =
    // (200, 520).
    return {x * sx, static_cast<float>(pixels.height) - y * sy};
}

// Finger positions are fractions of the window, so the pixel size alone is enough: y = 0.25 in a
// window 720 pixels high gives 0.75 * 720 = 540.
Vec2 FromTouch(SdlWindow& window, float x, float y) {
    const PixelSize pixels = window.pixelSize();
    return {x * static_cast<float>(pixels.width), (1 - y) * static_cast<float>(pixels.height)};
}

void Handle(const SDL_Event& event, SdlWindow& window, Input& input, Display& display,
            Application& application) {
    switch (event.type) {
        case SDL_QUIT:
            application.Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            input.Pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            input.Pause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    input.Pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    input.Pause(false);
                    // What was on screen before minimising may be gone, so the window is told it
                    // needs showing again as well as the input being resumed.
                    window.NotifyExposed();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    input.Focus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    input.Focus(false);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED: {
                    // The size is asked of the window rather than read from the event, whose
                    // numbers are in window points while the display is kept in pixels.
                    const PixelSize pixels = window.pixelSize();
                    display.width = pixels.width;
                    display.height = pixels.height;
                    window.NotifyExposed();
                    break;
                }
                default:
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            // The renderer lost its textures: they are made again as they are drawn.
            window.drawer().ReleaseTextures();
            window.NotifyExposed();
            break;
        case SDL_KEYDOWN:
            // Holding the key down makes SDL send repeats; skipping them gives one Back for each
            // press.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                input.KeyDown(Key::Back);
            break;
        // Touches arrive as finger events; SDL's mouse copies of them are skipped so a tap counts once.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const Vec2 p = FromWindowPoints(window, static_cast<float>(event.button.x),
                                                static_cast<float>(event.button.y));
                input.PointerDown(p.x, p.y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const Vec2 p = FromWindowPoints(window, static_cast<float>(event.button.x),
                                                static_cast<float>(event.button.y));
                input.PointerUp(p.x, p.y);
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion is passed on whether or not a button is held, unlike presses and releases,
            // which must be the left button's.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const Vec2 p = FromWindowPoints(window, static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y));
                input.PointerMove(p.x, p.y);
            }
            break;
        case SDL_FINGERDOWN: {
            const Vec2 p = FromTouch(window, event.tfinger.x, event.tfinger.y);
            // The finger's id goes along with its position, and the same id comes with its moves
            // and release, so several fingers can be told apart. The mouse calls leave that
            // argument at its default.
            input.PointerDown(p.x, p.y, static_cast<std::int64_t>(event.tfinger.fingerId));
            break;
        }
        case SDL_FINGERMOTION: {
            const Vec2 p = FromTouch(window, event.tfinger.x, event.tfinger.y);
            input.PointerMove(p.x, p.y, static_cast<std::int64_t>(event.tfinger.fingerId));
            break;
        }
        case SDL_FINGERUP: {
            const Vec2 p = FromTouch(window, event.tfinger.x, event.tfinger.y);
            input.PointerUp(p.x, p.y, static_cast<std::int64_t>(event.tfinger.fingerId));
            break;
        }
        default:
            break;
    }
}

}  // namespace

int PumpEvents(SdlWindow& window, Input& input, Display& display, Application& application, int timeoutMs) {
    SDL_Event event;
    int handled = 0;
    if (timeoutMs > 0) {
        // A timeout returns 0 at once. An event that does arrive is already off the queue, so it
        // must be handled here before the loop below polls for others.
        if (!SDL_WaitEventTimeout(&event, timeoutMs)) return 0;
        Handle(event, window, input, display, application);
        ++handled;
    }
    // Counts on from the event waited for: one waited for and two more queued return 3. Events
    // that Handle ignores are counted too.
    for (; SDL_PollEvent(&event); ++handled) Handle(event, window, input, display, application);
    return handled;
}

}  // namespace engine::sdl
