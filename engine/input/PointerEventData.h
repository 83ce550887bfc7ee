#pragma once
// What a widget behaviour is told about the pointer in OnPointerDown, OnPointerUp, OnPointerClick,
// OnBeginDrag, OnDrag and OnEndDrag. Valid only during the call.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    static constexpr std::int64_t kMouse = -1;  // touches carry their own ids, 0 and up

    std::int64_t pointerId = kMouse;
    Vec2 position;                        // screen pixels, y up
    Vec2 delta;                           // movement since this pointer's previous event
    Vec2 pressPosition;                   // where the pointer went down
    GameObject* pressedObject = nullptr;  // the object that took the press and receives these events
    bool dragging = false;                // a drag began after the press
};

}  // namespace engine
