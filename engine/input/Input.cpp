/*
 * Packs each call into an InputEvent and appends it to one shared queue without filtering, so
 * repeated presses and stray releases are only dropped when InputSystem handles them.
 */
#include "engine/input/Input.h"

namespace engine {

namespace {
InputEvent PointerEvent(InputEvent::Kind kind, float x, float y, std::int64_t pointerId) {
    InputEvent event;
    event.kind = kind;
    event.position = {x, y};
    event.pointerId = pointerId;
    return event;
}
}  // namespace

void Input::PointerDown(float x, float y, std::int64_t pointerId) {
    m_queue.push_back(PointerEvent(InputEvent::Kind::PointerDown, x, y, pointerId));
}

void Input::PointerMove(float x, float y, std::int64_t pointerId) {
    m_queue.push_back(PointerEvent(InputEvent::Kind::PointerMove, x, y, pointerId));
}

void Input::PointerUp(float x, float y, std::int64_t pointerId) {
    m_queue.push_back(PointerEvent(InputEvent::Kind::PointerUp, x, y, pointerId));
}

void Input::KeyDown(Key key) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyDown;
    event.key = key;
    m_queue.push_back(event);
}

void Input::Pause(bool paused) {
    InputEvent event;
    event.kind = InputEvent::Kind::Pause;
    event.paused = paused;
    m_queue.push_back(event);
}

void Input::Focus(bool focused) {
    InputEvent event;
    event.kind = InputEvent::Kind::Focus;
    event.focused = focused;
    m_queue.push_back(event);
}

bool Input::GetKeyDown(Key key) const {
    if (key != Key::Back) return false;
    // m_time stays null until an InputSystem is constructed, and the frame flag answers until
    // then. The two flags clear separately: with two fixed steps in a frame, AfterFixedUpdate ends
    // the press after step one, while frame updates still see it until the next EarlyFrame.
    const bool inFixedStep = m_time && m_time->inFixedStep;
    return inFixedStep ? m_backDownForFixedStep : m_backDownThisFrame;
}

}  // namespace engine
