#pragma once
// Everything a running game needs, wired once: the scene with its systems, the platform services,
// the sprites, the sound device and off-screen frames, all from a platform backend handed in by the
// application. The executable, the automation console and the game's tests all run the game through
// this; WindowLoop shows it in a window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawStats.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Backend.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Component;
class Input;
class DrawListBuilder;

// A text as the current frame draws it: its draw item (window pixels, y down) and its layout, made with
// the fonts and sizes the drawer uses.
struct DrawnText {
    render::DrawItem item;
    text::TextLayout layout;
};

struct RuntimeOptions {
    // The application's name begins its messages and names its folders (NAME/preferences.txt,
    // share/NAME/assets); empty keeps the name set before. The title is its window's.
    std::string applicationName;
    std::string title;
    bool headless = false;
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::filesystem::path assetsDir;        // empty: Resources::DefaultAssetsDir()
    std::filesystem::path preferencesFile;  // empty: Preferences::DefaultFile()
    // The preference keys that hold the player's progress (Preferences::SetProgressKeys).
    std::set<std::string, std::less<>> progressKeys;
    std::optional<std::uint32_t> seed;
    bool silent = false;  // no sound device even in a window (tests)
    // The system asks for less motion (a browser's prefers-reduced-motion): Application::systemReducesMotion.
    bool systemReducesMotion = false;
    // The language asked for on the command line (wins over a stored choice) and the system's or the
    // browser's languages, most wanted first: Application::SetLanguages.
    std::string language;
    std::vector<std::string> systemLanguages;
};

class Runtime {
  public:
    // The backend gives the sound device (none when headless or silent), the off-screen frames, the
    // fonts for text questions and, through WindowLoop, the window.
    Runtime(const RuntimeOptions& options, std::unique_ptr<Backend> backend);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Scene& scene() { return m_scene; }
    Display& display() { return m_display; }
    Resources& resources() { return *m_resources; }
    Preferences& preferences() { return *m_preferences; }
    Application& application() { return m_application; }
    SpriteLibrary& sprites() { return *m_sprites; }
    AudioDevice& audio() { return *m_audio; }
    Input& input();
    Backend& backend() { return *m_backend; }
    const RuntimeOptions& options() const { return m_options; }

    // One frame of game time.
    void Step(float seconds);

    // Input as a person gives it, handled at the start of the next frame. Points are screen pixels,
    // y up from the bottom-left corner.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void BackKey();
    void Pause(bool paused);
    void Focus(bool focused);
    // The frame as it would be drawn now.
    const render::DrawList& BuildDrawList();
    // The draw list of the scene's upcoming objects (Scene::SetUpcoming) as if they were shown now; nothing
    // when there are none.
    const render::DrawList* BuildUpcomingList();
    // Where a text component (a widget's Text, a world text) is drawn in the frame as it would be drawn
    // now; nothing when the frame does not draw it (inactive, empty, transparent) or its font is missing.
    std::optional<DrawnText> DrawnTextOf(const Component& text);
    // Measures with the drawer's font files, for questions about a DrawnText's layout (word boxes).
    text::TextMeasurer& textMeasurer();
    // Draws the current frame off screen, as a window would show it, and writes nothing.
    void DrawFrame() { DrawOffScreen(); }
    // The off-screen drawer's counters (textures held, bytes); nothing before the first frame drawn off
    // screen.
    const render::DrawStats* offScreenStats() const;
    // Draws `list` off screen, at the display's size, and gives the picture to read: for tools that
    // compare the frame with a copy of its list changed (BuildDrawList gives the list).
    const OffscreenSurface& DrawOffScreen(const render::DrawList& list);
    // Draws the current frame off screen and writes it as PNG.
    bool Screenshot(const std::filesystem::path& file, std::string* error);
    // Draws the current frame off screen and tells the share of its pixels that differ from a PNG
    // (golden screenshots); nothing when the file cannot be compared, with the reason in *error.
    std::optional<double> DifferenceFromPng(const std::filesystem::path& file, int tolerance,
                                            std::string* error);

  private:
    RuntimeOptions m_options;
    std::unique_ptr<Backend> m_backend;  // outlives everything it made
    Display m_display;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<Preferences> m_preferences;
    Application m_application;
    std::unique_ptr<SpriteLibrary> m_sprites;
    std::unique_ptr<AudioDevice> m_audio;
    Scene m_scene;
    OffscreenSurface& DrawOffScreen();
    OffscreenSurface& Surface();  // opened, at the display's size

    std::unique_ptr<DrawListBuilder> m_builder;
    render::DrawList m_drawList;
    render::DrawList m_upcomingList;
    std::unique_ptr<OffscreenSurface> m_surface;
    std::unique_ptr<TextFonts> m_fonts;  // for DrawnTextOf; made when first asked
    std::uint64_t m_textQueries = 0;
    class SceneMeasurer;
    std::unique_ptr<SceneMeasurer> m_sceneMeasurer;  // the scene's text::TextMeasurer service
};

}  // namespace engine
