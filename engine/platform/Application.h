#pragma once
// Application services the game asks of the platform: opening a web address in the browser or store
// application, quitting, the target frame rate, the multi-touch switch, the languages the player
// asks for, vibration, and whether the system asks for less motion.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Application {
  public:
    // Starts a program from its argument vector (argv[0] is looked up on PATH) without waiting for
    // it; returns whether it was started. Tests put a recorder here in place of a real browser.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // Vibrates the device: milliseconds on, off, on, ... (a phone's browser: navigator.vibrate).
    using Vibrator = std::function<void(const std::vector<int>& pattern)>;

    Application();

    // Hands an "http://" or "https://" address to the desktop opener ("xdg-open"); the game keeps
    // running. Anything else (other schemes, spaces, control or non-ASCII characters) is refused
    // with a message on stderr. Returns whether the opener was started.
    bool OpenURL(std::string_view url);
    // The last address handed to the opener, whether or not the opener then started; empty if none.
    const std::string& lastOpenedUrl() const { return m_lastOpenedUrl; }
    void SetLauncher(Launcher launcher);

    static bool IsOpenableUrl(std::string_view url);

    // The launcher used unless another is set: posix_spawnp, never a shell. Children are reaped
    // without blocking each time it runs; ReapFinishedLaunches() does the same on demand.
    static bool SpawnWithoutWaiting(const std::vector<std::string>& argv);
    // Reaps the programs started by SpawnWithoutWaiting that have ended; returns how many still run.
    static std::size_t ReapFinishedLaunches();

    void Quit() { m_quitRequested = true; }
    bool quitRequested() const { return m_quitRequested; }

    // Frames per second the main loop aims at; 0 or less means as fast as the display allows.
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }
    int targetFrameRate() const { return m_targetFrameRate; }

    // Whether a back key now would have nothing to do in the game (its menu, with nothing over it), where
    // a phone's back leaves the app. The desktop does nothing then; a browser page lets the next back
    // leave the page.
    void SetBackLeavesGame(bool leaves) { m_backLeavesGame = leaves; }
    bool backLeavesGame() const { return m_backLeavesGame; }

    // With multi-touch off only the first touch acts as the pointer.
    void SetMultiTouchEnabled(bool enabled) { m_multiTouchEnabled = enabled; }
    bool multiTouchEnabled() const { return m_multiTouchEnabled; }

    // Only a platform that can vibrate sets a vibrator (the browser page); elsewhere Vibrate does nothing.
    void SetVibrator(Vibrator vibrator) { m_vibrator = std::move(vibrator); }
    bool canVibrate() const { return static_cast<bool>(m_vibrator); }
    void Vibrate(const std::vector<int>& pattern) const {
        if (m_vibrator && !pattern.empty()) m_vibrator(pattern);
    }

    // The system's own accessibility setting for less motion (a browser's prefers-reduced-motion), as
    // the platform read it at start.
    void SetSystemReducesMotion(bool reduces) { m_systemReducesMotion = reduces; }
    bool systemReducesMotion() const { return m_systemReducesMotion; }

    // The languages the player asks for, as locale or browser names ("es_ES.UTF-8", "es-419"): one given
    // for this run only (the command line), which wins over any the game has stored, and the system's or
    // the browser's, most wanted first. Empty when none is known.
    void SetLanguages(std::string asked, std::vector<std::string> system) {
        m_askedLanguage = std::move(asked);
        m_systemLanguages = std::move(system);
    }
    const std::string& askedLanguage() const { return m_askedLanguage; }
    const std::vector<std::string>& systemLanguages() const { return m_systemLanguages; }

  private:
    Launcher m_launcher;
    Vibrator m_vibrator;
    bool m_systemReducesMotion = false;
    std::string m_askedLanguage;
    std::vector<std::string> m_systemLanguages;
    std::string m_lastOpenedUrl;
    bool m_quitRequested = false;
    int m_targetFrameRate = 60;
    bool m_multiTouchEnabled = true;
    bool m_backLeavesGame = true;
};

}  // namespace engine
