#pragma once
// Timed sequences as C++20 coroutines:
//
//     engine::Routine Foo::Blink() {
//         co_await engine::Seconds(0.35f);
//         ...
//     }
//     StartCoroutine("Blink", Blink());
//
// A routine is created suspended; the start call registers it and runs its first step at once.
// Waiting stores a request in the coroutine's promise and the scene resumes it later; a wait never
// allocates.
#include <exception>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

enum class WaitKind : unsigned char { None, Seconds, Frame, FixedStep };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool done() const { return !m_handle || m_handle.done(); }
    Handle Release() { return std::exchange(m_handle, {}); }

  private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace detail {
template <WaitKind Kind>
struct WaitAwaiter {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = {Kind, seconds}; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the first frame at or after this many seconds of game time (never in the same frame).
inline detail::WaitAwaiter<WaitKind::Seconds> Seconds(float seconds) { return {seconds}; }
// Resume on the next frame, after its frame updates.
inline detail::WaitAwaiter<WaitKind::Frame> NextFrame() { return {}; }
// Resume on the next fixed step, after its fixed updates and trigger contacts.
inline detail::WaitAwaiter<WaitKind::FixedStep> NextFixedStep() { return {}; }

}  // namespace engine
