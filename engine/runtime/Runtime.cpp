/*
 * Joins the scene, its services and the platform backend, and answers requests for frames, input
 * and text through them. The constructor creates the services and registers pointers to them in
 * the scene; after that, Step advances the scene and the pointer and key calls go to its Input
 * service. Frames are built from the scene into a reused draw list, which the off-screen calls
 * draw on a surface kept at the display's size. Text questions, from the scene or from
 * DrawnTextOf, share one set of fonts and one use counter.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/DrawListBuilder.h"

namespace engine {

// The scene's measurer (components that place themselves over words: TextCover), with the fonts the
// layout questions use, opened when first asked. Fonts at sizes not asked for in a while are closed.
class Runtime::SceneMeasurer final : public text::TextMeasurer {
  public:
    explicit SceneMeasurer(Runtime& runtime) : m_runtime(runtime) {}
    std::optional<text::FontMetrics> Metrics(int pixels, render::FontFace face) override {
        text::TextMeasurer& fonts = m_runtime.textMeasurer();
        // textMeasurer() above has opened m_fonts by now. The tick moves before the query, so the
        // size asked for is stamped as the newest.
        m_runtime.m_fonts->SetTick(++m_runtime.m_textQueries);
        m_runtime.m_fonts->CloseUnused(kKeptSizes);
        return fonts.Metrics(pixels, face);
    }
    // Leaves the tick alone, so measuring many words at one size does not age the others.
    int Width(std::string_view utf8, int pixels, render::FontFace face) override {
        return m_runtime.textMeasurer().Width(utf8, pixels, face);
    }

  private:
    static constexpr std::uint64_t kKeptSizes = 16;  // a shrink-to-fit text tries several
    Runtime& m_runtime;
};

Runtime::Runtime(const RuntimeOptions& options, std::unique_ptr<Backend> backend)
    : m_options(options), m_backend(std::move(backend)) {
    if (!options.applicationName.empty()) SetApplicationName(options.applicationName);
    const std::filesystem::path assets =
        options.assetsDir.empty() ? Resources::DefaultAssetsDir() : options.assetsDir;
    m_resources = std::make_unique<Resources>(assets);
    m_preferences = std::make_unique<Preferences>(options.preferencesFile.empty() ? Preferences::DefaultFile()
                                                                                  : options.preferencesFile);
    m_preferences->SetProgressKeys(options.progressKeys);
    m_sprites = std::make_unique<SpriteLibrary>(assets);
    if (options.headless || options.silent)
        m_audio = std::make_unique<NullAudioDevice>();
    else
        m_audio = m_backend->OpenAudio();
    // A request for 0 x 720 becomes 1 x 720. OpenOffscreen takes smaller sizes as one, so a zero
    // kept here would never match the surface's width and Surface() would reopen it at every call.
    m_display.width = std::max(1, options.width);
    m_display.height = std::max(1, options.height);
    // Tests for presence, not value, so a seed of 0 is applied too.
    if (options.seed) m_scene.random().SetSeed(*options.seed);

    m_scene.SetService<Display>(&m_display);
    m_scene.SetService<Resources>(m_resources.get());
    m_scene.SetService<Preferences>(m_preferences.get());
    m_application.SetLanguages(options.language, options.systemLanguages);
    m_scene.SetService<Application>(&m_application);
    m_application.SetSystemReducesMotion(options.systemReducesMotion);
    // A headless run (tests, scripts, tools) never starts a browser: it says what it would open.
    if (options.headless) {
        m_application.SetLauncher([](const std::vector<std::string>& argv) {
            LogMessage("would open " + (argv.empty() ? std::string() : argv.back()));
            return true;
        });
    } else {
        m_application.SetLauncher(m_backend->Launcher());
    }
    m_scene.SetService<SpriteLibrary>(m_sprites.get());
    m_scene.SetService<AudioDevice>(m_audio.get());
    // Registering this opens no fonts; the first measurement does.
    m_sceneMeasurer = std::make_unique<SceneMeasurer>(*this);
    m_scene.SetService<text::TextMeasurer>(m_sceneMeasurer.get());
    InputSystem& inputSystem =
        InstallInput(m_scene);  // physics first: contacts still see a back press in its step
    // input() dereferences this service, so Step and the input calls rely on it being set here.
    m_scene.SetService<Input>(&inputSystem.input());
    m_scene.AddSystem<AnimationSystem>(m_scene);
    m_builder = std::make_unique<DrawListBuilder>();
}

// Defined here because the unique_ptr members need the complete DrawListBuilder and SceneMeasurer,
// which the header only declares.
Runtime::~Runtime() = default;

Input& Runtime::input() { return *m_scene.GetService<Input>(); }

void Runtime::Step(float seconds) {
    // Copied before each tick, so a setting changed during one step counts from the next.
    input().multiTouchEnabled = m_application.multiTouchEnabled();
    m_scene.Tick(seconds);
}

void Runtime::PointerDown(Vec2 screen) { input().PointerDown(screen.x, screen.y); }
void Runtime::PointerMove(Vec2 screen) { input().PointerMove(screen.x, screen.y); }
void Runtime::PointerUp(Vec2 screen) { input().PointerUp(screen.x, screen.y); }
void Runtime::BackKey() { input().KeyDown(Key::Back); }
void Runtime::Pause(bool paused) { input().Pause(paused); }
void Runtime::Focus(bool focused) { input().Focus(focused); }

const render::DrawList& Runtime::BuildDrawList() {
    // Refills the same list: a reference kept from an earlier call shows the new frame.
    m_builder->Build(m_scene, m_drawList);
    return m_drawList;
}

const render::DrawList* Runtime::BuildUpcomingList() {
    if (m_scene.upcoming().empty()) return nullptr;
    // Has a list of its own, so the current frame's list stays intact and both can be held
    // together.
    m_builder->BuildUpcoming(m_scene, m_upcomingList);
    return &m_upcomingList;
}

text::TextMeasurer& Runtime::textMeasurer() {
    if (!m_fonts) m_fonts = m_backend->OpenFonts();
    return *m_fonts;
}

std::optional<DrawnText> Runtime::DrawnTextOf(const Component& text) {
    const render::DrawList& list = BuildDrawList();
    const std::vector<const Component*>& sources = m_builder->itemSources();
    // Items and sources are matched by index; the loop stops at the shorter of the two.
    for (std::size_t i = 0; i < list.items.size() && i < sources.size(); ++i) {
        if (sources[i] != &text || list.items[i].kind != render::DrawKind::Text) continue;
        text::TextMeasurer& measurer = textMeasurer();
        // Fonts at sizes no recent question used are closed (shrinking to fit tries several).
        m_fonts->SetTick(++m_textQueries);
        // Layout runs between the stamp and the closing, so the sizes it tries carry the new tick.
        // The item is copied, so the result survives the next rebuild of the list.
        DrawnText drawn{list.items[i], text::LayOut(list.items[i], measurer)};
        m_fonts->CloseUnused(16);
        if (drawn.layout.lines.empty()) return std::nullopt;
        return drawn;
    }
    return std::nullopt;
}

OffscreenSurface& Runtime::Surface() {
    // A changed display size replaces the surface, which ends references and stats pointers taken
    // from the old one.
    if (!m_surface || m_surface->width() != m_display.width || m_surface->height() != m_display.height)
        m_surface = m_backend->OpenOffscreen(m_display.width, m_display.height, m_resources->assetsDir());
    return *m_surface;
}

OffscreenSurface& Runtime::DrawOffScreen() {
    OffscreenSurface& surface = Surface();
    surface.Draw(BuildDrawList());
    return surface;
}

const OffscreenSurface& Runtime::DrawOffScreen(const render::DrawList& list) {
    OffscreenSurface& surface = Surface();
    surface.Draw(list);
    return surface;
}

const render::DrawStats* Runtime::offScreenStats() const { return m_surface ? &m_surface->stats() : nullptr; }

bool Runtime::Screenshot(const std::filesystem::path& file, std::string* error) {
    return DrawOffScreen().SavePng(file, error);
}

std::optional<double> Runtime::DifferenceFromPng(const std::filesystem::path& file, int tolerance,
                                                 std::string* error) {
    // Draws afresh first. The display must have the PNG's size, or there is no result.
    return DrawOffScreen().DifferenceFromPng(file, tolerance, error);
}

}  // namespace engine
