#include "app/Browser.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/ScriptConsole.h"
#include "engine/runtime/WindowLoop.h"
#include "scene/ConsoleCommands.h"

namespace browser {

namespace {

// The game as the page holds it: main returns before the first frame, so nothing of this may live on
// main's stack.
struct Page {
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::WindowLoop> loop;
    std::ostringstream out, err;
    std::unique_ptr<engine::ScriptConsole> console;  // made for the first console line
    std::string reply;
    bool asleep = false;  // no animation frames asked for until an event or the next due time
    int wakeTimer = 0;    // emscripten_set_timeout's id while asleep with something due; 0 for none
    bool soundPlaying = false;
};
Page* g_page = nullptr;

// The page's script (app/browser/pre.js) copies the synced folder to the browser's database.
// The bodies are JavaScript, whose === clang-format would split.
// clang-format off
EM_JS(void, FlushPreferences, (int pull), {
    if (Module.snailbrainFlush) Module.snailbrainFlush(pull !== 0);
});

EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

// The page hides its loading layer then (and the first-frame benchmark reads the time).
EM_JS(void, TellFirstFrame, (), {
    if (typeof Module.onFirstFrame === "function") Module.onFirstFrame();
});
// The first frame's rasters, and later the rest of the settled first screen's, are in their folder: the
// page stores them in its database for the next start (app/browser/pre.js).
EM_JS(void, KeepFirstScreen, (), {
    if (typeof Module.snailbrainStoreRasters === "function") Module.snailbrainStoreRasters();
});

EM_JS(int, PageIsThere, (), { return typeof window !== "undefined" && typeof document !== "undefined"; });

// The page shows its own goodbye, with a button that starts the game again.
EM_JS(void, TellQuit, (), {
    if (typeof Module.onQuit === "function") Module.onQuit();
});
// The page runs the sound's context only while a sound plays (Module.onSoundPlaying).
EM_JS(void, TellSoundPlaying, (int playing), {
    if (typeof Module.onSoundPlaying === "function") Module.onSoundPlaying(playing !== 0);
});
// The system's accessibility setting for less motion, as the page's media query reads it.
EM_JS(int, SystemReducesMotion, (), {
    return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});
// A phone's vibration, where the browser and the device have it (navigator.vibrate); nothing elsewhere.
EM_JS(void, VibrateDevice, (const int* pattern, int count), {
    if (typeof navigator === "undefined" || typeof navigator.vibrate !== "function") return;
    navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});
// The browser's languages, most wanted first, one a line ("es-ES", "es", "en-US"), written into
// `buffer` (cut short at `size` bytes).
EM_JS(void, BrowserLanguages, (char* buffer, int size), {
    const nav = typeof navigator !== "undefined" ? navigator : {};
    const languages = nav.languages && nav.languages.length ? Array.from(nav.languages)
                                                           : nav.language ? [nav.language] : [];
    stringToUTF8(languages.join("\n"), buffer, size);
});
// clang-format on

// While a sound plays on a still screen, the page looks this often whether it has ended, to stop the
// sound's context then.
constexpr double kSoundCheckSeconds = 0.1;

void Wake() {
    Page* page = g_page;
    if (!page || !page->asleep) return;
    page->asleep = false;
    if (page->wakeTimer) emscripten_clear_timeout(page->wakeTimer);
    page->wakeTimer = 0;
    emscripten_resume_main_loop();
}

void WakeWhenDue(void*) {
    g_page->wakeTimer = 0;  // it has fired
    Wake();
}

// Any SDL event (a touch, a key, the canvas resized) wakes a sleeping page; the frame it wakes handles it.
int WakeOnEvent(void*, SDL_Event*) {
    Wake();
    return 0;
}

// A still screen asks for no animation frames: the page sleeps until an event comes or the scene has
// something due, as a desktop window loop sleeps in its wait for events.
void Sleep(double seconds) {
    Page* page = g_page;
    page->asleep = true;
    emscripten_pause_main_loop();
    if (std::isfinite(seconds))
        page->wakeTimer = emscripten_set_timeout(WakeWhenDue, seconds * 1000, nullptr);
}

// The game quit (one level's answer does): a page has no window to close, so the frames stop, the
// game is put away (its preferences are already written) and the page says goodbye.
void EndGame() {
    emscripten_cancel_main_loop();
    if (g_page->wakeTimer) emscripten_clear_timeout(g_page->wakeTimer);
    g_page->wakeTimer = 0;
    g_page->asleep = false;
    g_page->console.reset();
    g_page->loop.reset();
    g_page->runtime.reset();
    TellQuit();
}

void Frame() {
    const bool goOn = g_page->loop->Frame(engine::WindowLoop::Wait::Never);
    static int s_turns = 0;
    static bool s_kept = false;
    if (s_turns < 2) {
        ++s_turns;
        if (s_turns == 1) TellFirstFrame();   // the first turn presents: the window has never been painted
        if (s_turns == 2) KeepFirstScreen();  // the loop wrote the first frame's rasters in this turn
    }
    if (!s_kept && g_page->loop->settled()) {
        s_kept = true;  // the loop wrote the rest of the settled first screen's in this turn
        KeepFirstScreen();
    }
    if (!goOn) {
        EndGame();
        return;
    }
    const bool playing = g_page->runtime->audio().IsPlaying();
    if (playing != g_page->soundPlaying) {
        g_page->soundPlaying = playing;
        TellSoundPlaying(playing);
    }
    if (g_page->loop->still()) {
        const double due = g_page->loop->secondsUntilDue();
        Sleep(playing ? std::min(due, kSoundCheckSeconds) : due);
    }
}

}  // namespace

bool InPage() { return PageIsThere() != 0; }

void DefaultOptions(engine::RuntimeOptions& options) {
    if (options.assetsDir.empty()) options.assetsDir = "/assets";
    if (options.preferencesFile.empty()) options.preferencesFile = "/snailbrain/preferences.txt";
    // SDL takes the canvas's size as the page lays it out only when the window is asked for another
    // size, so the window is asked for exactly that size.
    double width = 0, height = 0;
    if (emscripten_get_element_css_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS &&
        width >= 1 && height >= 1) {
        options.width = static_cast<int>(std::lround(width));
        options.height = static_cast<int>(std::lround(height));
    }
    options.fullscreen = false;
    options.systemReducesMotion = options.systemReducesMotion || SystemReducesMotion() != 0;
    std::array<char, 512> languages{};
    BrowserLanguages(languages.data(), static_cast<int>(languages.size()));
    std::istringstream lines(languages.data());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) options.systemLanguages.push_back(line);
}

engine::sdl::FontFiles Fonts() {
    return engine::sdl::FontFiles::Shipped();  // /assets/fonts, preloaded with the assets
}

int Run(std::unique_ptr<engine::Runtime> runtime) {
    g_page = new Page;
    g_page->runtime = std::move(runtime);
    engine::Runtime& game = *g_page->runtime;
    game.application().SetLauncher([](const std::vector<std::string>& argv) {
        if (argv.empty()) return false;
        OpenInNewTab(argv.back().c_str());
        return true;
    });
    game.application().SetVibrator([](const std::vector<int>& pattern) {
        VibrateDevice(pattern.data(), static_cast<int>(pattern.size()));
    });
    // The folder is a copy of the database, which other tabs of the game write too: a change is this
    // tab's own in every merge until the copy holding it is in the database.
    game.preferences().KeepChangesUntilStored();
    game.preferences().OnWritten([] { FlushPreferences(1); });
    // A broken file may have been moved aside while the game started; the folder was just read.
    FlushPreferences(0);
    g_page->loop = std::make_unique<engine::WindowLoop>(game);
    if (!g_page->loop->Open()) return 1;
    SDL_AddEventWatch(WakeOnEvent, nullptr);
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}

}  // namespace browser

// What the page calls (Module._snailbrain_back() and so on).
extern "C" {

// The back key: the browser's back gesture on a phone.
EMSCRIPTEN_KEEPALIVE void snailbrain_back() {
    if (!browser::g_page || !browser::g_page->runtime) return;
    browser::g_page->runtime->BackKey();
    browser::Wake();
}

// 1 when a back key has nothing to do in the game (its menu is all there is): the page then lets the
// next back leave it, as a phone's back leaves an app.
EMSCRIPTEN_KEEPALIVE int snailbrain_back_leaves() {
    return !browser::g_page || !browser::g_page->runtime ||
           browser::g_page->runtime->application().backLeavesGame();
}

// The page hidden (1) or shown again (0): the game going to the background and coming back.
EMSCRIPTEN_KEEPALIVE void snailbrain_pause(int hidden) {
    if (!browser::g_page || !browser::g_page->runtime) return;
    browser::g_page->runtime->Pause(hidden != 0);
    browser::Wake();
}

// Another tab wrote the game's store (the page has read it back from the database): the game looks
// at it again, as a desktop game does when its window comes to the front.
EMSCRIPTEN_KEEPALIVE void snailbrain_store_changed() {
    if (!browser::g_page || !browser::g_page->runtime) return;
    browser::g_page->runtime->Focus(true);
    browser::Wake();
}

// The page read the preferences folder again from the browser's database: the game merges it with its
// own values and writes the merge to the folder, which the page then copies to the database. Returns
// the count of the changes that copy holds, for snailbrain_preferences_stored.
EMSCRIPTEN_KEEPALIVE unsigned snailbrain_preferences_merge() {
    if (!browser::g_page) return 0;
    engine::Preferences& preferences = browser::g_page->runtime->preferences();
    preferences.Reload();
    return preferences.changeCount();
}

// The copy made after snailbrain_preferences_merge returned `changes` is in the database.
EMSCRIPTEN_KEEPALIVE void snailbrain_preferences_stored(unsigned changes) {
    if (browser::g_page) browser::g_page->runtime->preferences().Stored(changes);
}

// One line of the automation console on the running game: "<status> <text>", status 0 when it ran,
// 1 for a failed expectation, 2 for a script error; the text is what the line printed or the failure.
EMSCRIPTEN_KEEPALIVE const char* snailbrain_console(const char* line) {
    using engine::ScriptConsole;
    browser::Page* page = browser::g_page;
    if (!page) return "2 the game has not started";
    if (!page->runtime) return "2 the game has ended";
    if (!page->console) {
        page->console = std::make_unique<ScriptConsole>(*page->runtime, page->out, page->err);
        AddGameCommands(*page->console);
    }
    page->out.str({});
    page->err.str({});
    int status = ScriptConsole::kOk;
    std::string text;
    try {
        page->console->RunLine(line);
    } catch (const ScriptConsole::Failure& failure) {
        status = failure.status;
        text = failure.message;
    }
    browser::Wake();  // the line may have changed what shows
    const std::string printed = page->out.str() + page->err.str();
    page->reply = std::to_string(status) + " " + (text.empty() ? printed : printed + text);
    return page->reply.c_str();
}

}  // extern "C"
