#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Active, and neither it nor an ancestor is waiting to be destroyed at the end of the frame.
bool Usable(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->destroyPending()) return false;
    return true;
}

// Calls `deliver` on every enabled component of the object, those present when the event began,
// and stops as soon as a handler has made the object unusable.
template <class Deliver>
void SendToComponents(GameObject& object, Deliver deliver) {
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count && Usable(object); ++i) {
        Component& component = *object.components()[i];
        if (component.isActiveAndEnabled()) deliver(component);
    }
}

// The nearest object, the hit one or an ancestor, with a component that takes widget events.
GameObject* ReceiverOf(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        for (const auto& component : o->components())
            if (component->isActiveAndEnabled() && component->ReceivesPointerEvents()) return o;
    return nullptr;
}

void SetButtonsPressed(GameObject& object, bool pressed) {
    for (const auto& component : object.components())
        if (auto* button = dynamic_cast<Button*>(component.get())) button->SetPressed(pressed);
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

InputSystem::InputSystem(Scene& scene) : m_scene(scene) {
    m_input.m_time = &scene.time();
    scene.SetService<Input>(&m_input);
    TeachPhysicsTheDrawOrder();
}

InputSystem& InstallInput(Scene& scene) {
    if (!scene.GetService<PhysicsSystem>()) scene.AddSystem<PhysicsSystem>();
    InputSystem* input = scene.GetService<InputSystem>();
    if (!input) input = &scene.AddSystem<InputSystem>(scene);
    return *input;
}

void InputSystem::TeachPhysicsTheDrawOrder() {
    // Whichever of the two systems a scene got first, colliders sort by what is drawn on top.
    if (auto* physics = m_scene.GetService<PhysicsSystem>(); physics && !physics->hasSortingOrder())
        physics->SetSortingOrder(&InputSystem::SortingOrderOf);
}

int InputSystem::SortingOrderOf(const GameObject& object) {
    if (const auto* sprite = object.GetComponent<SpriteRenderer>()) return sprite->sortingOrder;
    if (const Canvas* canvas = Canvas::Of(object)) return canvas->EffectiveSortingOrder();
    return 0;
}

// ---------------------------------------------------------------- the frame

void InputSystem::EarlyFrame() {
    TeachPhysicsTheDrawOrder();
    m_input.m_wentDown = false;
    m_input.m_wentUp = false;
    m_input.m_backDownThisFrame = false;
    for (Pointer& pointer : m_pointers) pointer.colliderPressedThisFrame = false;
    ForgetVanishedTargets();

    // Events queued by a handler wait for the next frame.
    m_handling.swap(m_input.m_queue);
    for (const InputEvent& event : m_handling) Handle(event);
    m_handling.clear();

    for (Pointer& pointer : m_pointers) NoticeHeldCollider(pointer);
}

void InputSystem::AfterFixedUpdate() { m_input.m_backDownForFixedStep = false; }

bool InputSystem::Idle() const {
    return m_input.m_queue.empty() && m_pointers.empty() && !m_input.m_wentDown && !m_input.m_wentUp &&
           !m_input.m_backDownThisFrame && !m_input.m_backDownForFixedStep;
}

void InputSystem::SceneCleared() {
    // Every object is gone. A pointer that is still down stays down, but its press is over.
    for (Pointer& pointer : m_pointers) {
        pointer.widget = {};
        pointer.collider = {};
        pointer.dragging = false;
    }
}

void InputSystem::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            HandleDown(event);
            break;
        case InputEvent::Kind::PointerMove:
            if (Pointer* pointer = FindPointer(event.pointerId)) {
                MovePointer(*pointer, event.position);
            } else if (event.pointerId == Input::kMouse && m_pointers.empty()) {
                m_input.m_position = event.position;  // the mouse hovering
            }
            break;
        case InputEvent::Kind::PointerUp:
            HandleUp(event);
            break;
        case InputEvent::Kind::KeyDown:
            if (event.key == Key::Back) {
                m_input.m_backDownThisFrame = true;
                m_input.m_backDownForFixedStep = true;
            }
            break;
        case InputEvent::Kind::Pause:
            HandlePause(event.paused);
            break;
        case InputEvent::Kind::Focus:
            TellActiveComponents([&](Component& c) { c.OnApplicationFocus(event.focused); });
            break;
    }
}

InputSystem::Pointer* InputSystem::FindPointer(std::int64_t id) {
    for (Pointer& pointer : m_pointers)
        if (pointer.id == id) return &pointer;
    return nullptr;
}

PointerEventData InputSystem::EventData(const Pointer& pointer, Vec2 delta) const {
    return {.pointerId = pointer.id,
            .position = pointer.position,
            .delta = delta,
            .pressPosition = pointer.pressPosition,
            .pressedObject = pointer.widget.object,
            .dragging = pointer.dragging};
}

void InputSystem::HandleDown(const InputEvent& event) {
    if (FindPointer(event.pointerId)) return;  // already down: a repeated press means nothing
    if (!m_input.multiTouchEnabled && !m_pointers.empty()) return;

    Pointer& pointer = m_pointers.emplace_back();  // handlers cannot add or remove pointers
    pointer.id = event.pointerId;
    pointer.position = pointer.pressPosition = event.position;
    m_input.m_position = event.position;
    m_input.m_heldPointers = static_cast<int>(m_pointers.size());
    m_input.m_wentDown = true;

    if (DispatcherOn()) {
        if (GameObject* hit = TopmostWidget(event.position)) {
            // The widget takes the press even when nothing above it listens: no collider gets it.
            GameObject* receiver = ReceiverOf(hit);
            if (!receiver) return;
            pointer.widget = {receiver, receiver->id()};
            SetButtonsPressed(*receiver, true);
            const PointerEventData data = EventData(pointer, {});
            SendToComponents(*receiver, [&](Component& c) { c.OnPointerDown(data); });
            return;
        }
    }
    if (Collider2D* collider = ColliderAt(event.position)) {
        GameObject& object = collider->gameObject();
        pointer.collider = {&object, object.id()};
        pointer.colliderPressedThisFrame = true;
        pointer.colliderNoticedAt = event.position;
        SendToComponents(object, [](Component& c) { c.OnMouseDown(); });
    }
}

void InputSystem::MovePointer(Pointer& pointer, Vec2 position) {
    const Vec2 delta = position - pointer.position;
    if (delta == Vec2{}) return;
    pointer.position = position;
    m_input.m_position = position;

    DropUnusableTargets(pointer);
    if (!pointer.widget) return;
    GameObject& receiver = *pointer.widget.object;
    if (!pointer.dragging) {
        if (Distance(position, pointer.pressPosition) < m_input.dragThresholdPixels) return;
        pointer.dragging = true;
        const PointerEventData data = EventData(pointer, delta);
        SendToComponents(receiver, [&](Component& c) { c.OnBeginDrag(data); });
    }
    const PointerEventData data = EventData(pointer, delta);
    SendToComponents(receiver, [&](Component& c) { c.OnDrag(data); });
}

void InputSystem::HandleUp(const InputEvent& event) {
    Pointer* found = FindPointer(event.pointerId);
    if (!found) return;  // an up without a down, or a touch that did not count
    Pointer& pointer = *found;
    MovePointer(pointer, event.position);  // where it is let go counts as its last move
    DropUnusableTargets(pointer);
    m_input.m_position = event.position;
    m_input.m_wentUp = true;

    if (pointer.widget) {
        GameObject& pressed = *pointer.widget.object;
        // What lies under the pointer is decided before any handler can change the scene.
        const bool overPressed = ReceiverOf(TopmostWidget(event.position)) == &pressed;
        const PointerEventData data = EventData(pointer, {});
        SetButtonsPressed(pressed, false);
        SendToComponents(pressed, [&](Component& c) { c.OnPointerUp(data); });
        if (overPressed && DispatcherOn()) {
            SendToComponents(pressed, [&](Component& c) {
                c.OnPointerClick(data);
                if (auto* button = dynamic_cast<Button*>(&c); button && button->interactable) button->Click();
            });
        }
        if (pointer.dragging) SendToComponents(pressed, [&](Component& c) { c.OnEndDrag(data); });
    }

    if (pointer.collider) {
        GameObject& object = *pointer.collider.object;
        if (pointer.position != pointer.colliderNoticedAt) {
            pointer.colliderNoticedAt = pointer.position;
            SendToComponents(object, [](Component& c) { c.OnMouseDrag(); });
        }
        SendToComponents(object, [](Component& c) { c.OnMouseUp(); });
    }

    std::erase_if(m_pointers, [&](const Pointer& p) { return p.id == event.pointerId; });
    m_input.m_heldPointers = static_cast<int>(m_pointers.size());
}

void InputSystem::NoticeHeldCollider(Pointer& pointer) {
    DropUnusableTargets(pointer);
    if (!pointer.collider || pointer.colliderPressedThisFrame) return;
    pointer.colliderNoticedAt = pointer.position;
    SendToComponents(*pointer.collider.object, [](Component& c) { c.OnMouseDrag(); });
}

template <typename Tell>
void InputSystem::TellActiveComponents(Tell tell) {
    m_listeners.clear();
    m_scene.ForEachObject([this](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        for (const auto& component : object.components())
            if (component->isActiveAndEnabled()) m_listeners.push_back(component.get());
    });
    // A listener may switch others off; components are freed only at the end of the frame.
    for (Component* component : m_listeners)
        if (component->isActiveAndEnabled()) tell(*component);
    m_listeners.clear();
}

void InputSystem::HandlePause(bool paused) {
    // Backends may report one change twice (minimised and sent to the background): tell it once.
    if (paused == m_input.m_paused) return;
    m_input.m_paused = paused;
    TellActiveComponents([&](Component& c) { c.OnApplicationPause(paused); });
    // A touch held while the game goes to the background is gone when it comes back: every press
    // ends quietly (no click, no drop, no release), as phones cancel touches.
    if (!paused) return;
    for (Pointer& pointer : m_pointers)
        if (pointer.widget && StillInScene(pointer.widget)) SetButtonsPressed(*pointer.widget.object, false);
    m_pointers.clear();
    m_input.m_heldPointers = 0;
}

// ---------------------------------------------------------------- targets

bool InputSystem::StillInScene(const ObjectHandle& handle) const {
    bool found = false;
    m_scene.ForEachObject([&](GameObject& object) {
        if (&object == handle.object && object.id() == handle.id) found = true;
    });
    return found;
}

void InputSystem::ForgetVanishedTargets() {
    for (Pointer& pointer : m_pointers) {
        if (pointer.widget && !StillInScene(pointer.widget)) {
            pointer.widget = {};
            pointer.dragging = false;
        }
        if (pointer.collider && !StillInScene(pointer.collider)) pointer.collider = {};
    }
}

void InputSystem::DropUnusableTargets(Pointer& pointer) {
    if (pointer.widget) {
        GameObject& object = *pointer.widget.object;
        if (!Usable(object) || !DispatcherOn()) {
            SetButtonsPressed(object, false);
            pointer.widget = {};
            pointer.dragging = false;
        }
    }
    if (pointer.collider && !Usable(*pointer.collider.object)) pointer.collider = {};
}

// ---------------------------------------------------------------- hit tests

bool InputSystem::DispatcherOn() const {
    bool on = false;
    m_scene.ForEachObject([&](GameObject& object) {
        if (on || !object.activeInHierarchy()) return;
        for (const auto& component : object.components())
            if (component->enabled() && dynamic_cast<const EventSystem*>(component.get())) on = true;
    });
    return on;
}

GameObject* InputSystem::TopmostWidget(Vec2 screen) const {
    GameObject* topmost = nullptr;
    int topmostOrder = 0;
    // Objects are visited in hierarchy order, the order they are drawn in: at equal sorting order
    // a later hit lies on top.
    m_scene.ForEachObject([&](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        for (const auto& component : object.components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
            const auto* rect = object.GetComponent<RectTransform>();
            const Canvas* canvas = Canvas::Of(object);
            if (!rect || !canvas || !rect->ContainsWorldPoint(canvas->ScreenToWorld(screen))) continue;
            const int order = canvas->EffectiveSortingOrder();
            if (!topmost || order >= topmostOrder) {
                topmost = &object;
                topmostOrder = order;
            }
            break;
        }
    });
    return topmost;
}

Collider2D* InputSystem::ColliderAt(Vec2 screen) const {
    const auto* physics = m_scene.GetService<PhysicsSystem>();
    if (!physics) return nullptr;
    // The same view the root canvas is fitted to, so stage pieces and world sprites agree.
    return physics->OverlapPoint(Camera::ViewOf(m_scene).ScreenToWorldPoint({screen.x, screen.y, 0}).xy());
}

}  // namespace engine
