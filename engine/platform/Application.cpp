#include "engine/platform/Application.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr std::size_t kMaxUrlLength = 4096;

// Programs we started and have not reaped yet. Only these pids are ever waited for, so children
// that other parts of the process start are left to their owners.
struct LaunchedChildren {
    std::mutex mutex;
    std::vector<pid_t> pids;
};

LaunchedChildren& Launched() {
    static LaunchedChildren children;
    return children;
}

#if !defined(__EMSCRIPTEN__)
// Owns a posix_spawnattr_t for the length of one spawn.
class SpawnAttributes {
  public:
    SpawnAttributes() { m_ready = ::posix_spawnattr_init(&m_attributes) == 0; }
    ~SpawnAttributes() {
        if (m_ready) ::posix_spawnattr_destroy(&m_attributes);
    }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    // The child starts clean: no signals blocked or ignored because the game blocks or ignores them,
    // and in a process group of its own, so a Ctrl-C meant for the game leaves the browser alone.
    bool Prepare() {
        if (!m_ready) return false;
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        return ::posix_spawnattr_setsigmask(&m_attributes, &none) == 0 &&
               ::posix_spawnattr_setsigdefault(&m_attributes, &all) == 0 &&
               ::posix_spawnattr_setpgroup(&m_attributes, 0) == 0 &&
               ::posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                                             POSIX_SPAWN_SETPGROUP) == 0;
    }
    const posix_spawnattr_t* get() const { return &m_attributes; }

  private:
    posix_spawnattr_t m_attributes{};
    bool m_ready = false;
};
#endif

}  // namespace

Application::Application() : m_launcher(&Application::SpawnWithoutWaiting) {}

void Application::SetLauncher(Launcher launcher) {
    m_launcher = launcher ? std::move(launcher) : Launcher(&Application::SpawnWithoutWaiting);
}

bool Application::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || url.size() > kMaxUrlLength) return false;
    // Printable ASCII only: no spaces, no control characters, nothing a terminal or opener could misread.
    return std::all_of(rest.begin(), rest.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        LogMessage(Concat("refused to open the address ", Printable(url, 120),
                          ": only http:// and https:// addresses without spaces, control or non-ASCII "
                          "characters are opened"));
        return false;
    }
    m_lastOpenedUrl = url;
    if (!m_launcher({"xdg-open", m_lastOpenedUrl})) {
        LogMessage(Concat("could not start xdg-open to open ", Printable(url, 120)));
        return false;
    }
    return true;
}

bool Application::SpawnWithoutWaiting(const std::vector<std::string>& argv) {
    ReapFinishedLaunches();
    if (argv.empty() || argv.front().empty()) return false;
#if defined(__EMSCRIPTEN__)
    // A page starts no programs: the browser build hands the game a launcher of its own.
    LogMessage(Concat("could not start ", argv.front(), ": no programs can be started here"));
    return false;
#else
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const auto& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    SpawnAttributes attributes;
    if (!attributes.Prepare()) return false;
    pid_t pid = 0;
    const int error =
        ::posix_spawnp(&pid, arguments[0], nullptr, attributes.get(), arguments.data(), environ);
    if (error != 0) {
        LogMessage(Concat("could not start ", argv.front(), ": ", std::strerror(error)));
        return false;
    }
    auto& launched = Launched();
    std::lock_guard lock(launched.mutex);
    launched.pids.push_back(pid);
    return true;
#endif
}

std::size_t Application::ReapFinishedLaunches() {
    auto& launched = Launched();
    std::lock_guard lock(launched.mutex);
    std::erase_if(launched.pids, [](pid_t pid) {
        for (;;) {
            int status = 0;
            const pid_t result = ::waitpid(pid, &status, WNOHANG);
            if (result == 0) return false;  // still running
            if (result < 0 && errno == EINTR) continue;
            return true;  // ended and reaped, or already reaped elsewhere (ECHILD)
        }
    });
    return launched.pids.size();
}

}  // namespace engine
