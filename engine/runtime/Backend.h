#pragma once
// What the runtime asks of a platform: a window to show frames in and take events from, off-screen
// pictures for screenshots and checks, the fonts texts are measured with, a sound device and a way to
// open web addresses. The application picks an implementation (engine/backend/sdl/SdlBackend.h) and
// hands it to the runtime, which knows no platform itself.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawStats.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Input;
struct Display;

struct WindowSettings {
    int width = 1280;  // in screen points; ignored when fullscreen
    int height = 720;
    bool fullscreen = false;  // fullscreen at the desktop's resolution
    std::filesystem::path assetsDir;
    std::string title = {};  // the window's
    // What the first frames are likely to draw, laid out at width x height: a backend may begin their
    // pictures while the window and its renderer come up. Read only during OpenWindow.
    std::vector<const render::DrawList*> firstLists = {};
};

// A window on a screen someone looks at.
class Window {
  public:
    virtual ~Window() = default;

    // Handles every waiting event: the pointer goes to `input` in drawable pixels (y up), the back key
    // and going to the background and back too, a resize to `display`, the request to quit to
    // `application`. Waits up to `waitMs` for the first event (0: does not wait). Returns how many it
    // handled.
    virtual int PumpEvents(Input& input, Display& display, Application& application, int waitMs) = 0;

    // Draws and presents the list unless it equals the last one presented and the window needs no
    // repaint. True when it presented.
    virtual bool Present(const render::DrawList& list) = 0;
    // Makes ahead, a little at a time, the pictures of a list drawn soon (the next screen's), so that the
    // frame that first shows them need not wait; shows nothing. True while there is more of it to make:
    // another call makes more.
    virtual bool Prepare(const render::DrawList& upcoming) {
        (void)upcoming;
        return false;
    }
    // The first frame is on show, and later the first screen has settled (nothing on it moves any more):
    // what waited for each (writing what a next start shows first) is done then.
    virtual void FirstFrameShown() {}
    virtual void FirstScreenSettled() {}
    // True when the last frame presented is not final (a sprite shown stretched while its size was
    // changing): presenting the same list again changes the picture.
    virtual bool needsRefresh() const = 0;

    // The drawable size in pixels, which is larger than the size in points on high-DPI screens.
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
};

// A picture drawn in memory, as a window would show it. Needs no display.
class OffscreenSurface {
  public:
    virtual ~OffscreenSurface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws the list; the picture is complete when this returns.
    virtual void Draw(const render::DrawList& list) = 0;
    virtual bool SavePng(const std::filesystem::path& file, std::string* error) const = 0;
    // The share of pixels with a channel more than `tolerance` (0..255) away from a PNG file's; nothing
    // when the file cannot be read or has another size (said in *error).
    virtual std::optional<double> DifferenceFromPng(const std::filesystem::path& file, int tolerance,
                                                    std::string* error) const = 0;
    virtual const render::DrawStats& stats() const = 0;
    // The colour of a pixel of the last picture drawn (x right, y down from the top-left corner);
    // transparent black outside it.
    virtual Color ReadPixel(int x, int y) const = 0;
};

// Measures text with the very fonts the drawers render with. Fonts are opened at each size asked for;
// those not used for a while can be closed.
class TextFonts : public text::TextMeasurer {
  public:
    // Uses are stamped with the current tick; CloseUnused closes the fonts not used for `keepTicks`.
    virtual void SetTick(std::uint64_t tick) = 0;
    virtual void CloseUnused(std::uint64_t keepTicks) = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // Opens the game's window. Nothing when it cannot, or when what opened is seen by no one (a
    // display-less driver); *error then says why, to follow "cannot open a window: ".
    virtual std::unique_ptr<Window> OpenWindow(const WindowSettings& settings, std::string* error) = 0;
    // A width x height picture (sizes below one pixel are taken as one); sprite paths are relative
    // to assetsDir.
    virtual std::unique_ptr<OffscreenSurface> OpenOffscreen(int width, int height,
                                                            const std::filesystem::path& assetsDir) = 0;
    // Problems with the font files are reported on stderr, once each.
    virtual std::unique_ptr<TextFonts> OpenFonts() = 0;
    // The sound card. Without a usable one it says so once and plays nothing: no sound is never fatal.
    virtual std::unique_ptr<AudioDevice> OpenAudio() = 0;
    // How web addresses are opened (a browser, a new tab); empty for the application's own default.
    virtual Application::Launcher Launcher() = 0;
};

}  // namespace engine
