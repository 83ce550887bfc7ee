#pragma once
// Turns SDL's events into the engine's: the pointer (mouse and touch as one pointer), the back key
// (Escape and the Android back key), pausing when the window is minimised or the application goes
// to the background, window resizes and the request to quit.
namespace engine {
class Input;
class Application;
struct Display;
}  // namespace engine

namespace engine::sdl {

class SdlWindow;

// Handles every waiting event; waits up to `timeoutMs` for the first one (0: does not wait). Returns how
// many it handled.
int PumpEvents(SdlWindow& window, Input& input, Display& display, Application& application, int timeoutMs);

}  // namespace engine::sdl
