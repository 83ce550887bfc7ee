#pragma once
// The player's input as the game sees it: one pointer (the mouse or a touch), the back key and the
// application's pause state. Backends and the automation console queue events here; the
// InputSystem handles them, in the order queued, at the start of the next frame, and answers the
// queries below for that frame.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEventData.h"

namespace engine {

// The Escape key and the Android back key are both Key::Back.
enum class Key { Back };

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, Pause, Focus };
    Kind kind = Kind::PointerMove;
    Vec2 position;  // screen pixels, y up
    std::int64_t pointerId = PointerEventData::kMouse;
    Key key = Key::Back;
    bool paused = false;
    bool focused = false;
};

class Input {
  public:
    static constexpr std::int64_t kMouse = PointerEventData::kMouse;

    // With multi-touch off only the first touch counts: while one pointer is down, every other
    // touch (and the mouse) is ignored until it goes up.
    bool multiTouchEnabled = true;
    // A press turns into a widget drag once the pointer has moved this far from where it went down.
    float dragThresholdPixels = 5;

    // ---- queued by backends and the automation console
    void PointerDown(float x, float y, std::int64_t pointerId = kMouse);
    void PointerMove(float x, float y, std::int64_t pointerId = kMouse);
    void PointerUp(float x, float y, std::int64_t pointerId = kMouse);
    void KeyDown(Key key);
    // The application went to the background (window minimised, app switched away) or came back.
    void Pause(bool paused);
    // The application's window gained or lost the player's focus (on the desktop, another window was
    // in front; in a browser, another tab wrote the game's store).
    void Focus(bool focused);
    std::size_t queuedEventCount() const { return m_queue.size(); }

    // ---- queries for game code about the current frame
    Vec2 mousePosition() const { return m_position; }  // the pointer's last position, screen px, y up
    bool GetMouseButton() const { return m_heldPointers > 0; }
    bool GetMouseButtonDown() const { return m_wentDown; }
    bool GetMouseButtonUp() const { return m_wentUp; }
    // In frame updates: true during the frame in which the key went down. In fixed steps: true in
    // exactly one step, the first one run after the key went down, so a per-step check neither misses
    // a press made in a frame without a fixed step nor sees it twice in a frame with two.
    bool GetKeyDown(Key key) const;
    bool paused() const { return m_paused; }

  private:
    friend class InputSystem;

    std::vector<InputEvent> m_queue;
    const GameTime* m_time = nullptr;  // set by the InputSystem

    Vec2 m_position;
    int m_heldPointers = 0;
    bool m_wentDown = false;
    bool m_wentUp = false;
    bool m_backDownThisFrame = false;
    bool m_backDownForFixedStep = false;
    bool m_paused = false;
};

}  // namespace engine
