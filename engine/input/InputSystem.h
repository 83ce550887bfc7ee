#pragma once
// Turns the queued input events into pointer events on widgets and colliders, back-key presses and
// pause notifications, at the start of every frame.
//
// One press, frame by frame:
//
//   event                 widget under the pointer (input on)       collider (nothing took the press)
//   down over it          pressed look on, OnPointerDown            OnMouseDown
//   later frames          -                                         OnMouseDrag every frame, moved or not
//   move                  OnBeginDrag once past the threshold,      (the next OnMouseDrag sees it)
//                         then OnDrag on every move
//   up                    pressed look off, OnPointerUp;            OnMouseDrag if it moved since the
//                         over the same object: OnPointerClick      last one, then OnMouseUp, wherever
//                         and the button clicks (if interactable);  the pointer is
//                         OnEndDrag after a drag
//
// A widget that catches hits takes the press: nothing below it, widget or collider, hears of it.
// While the input-event dispatcher (the EventSystem's object) is inactive widgets neither take nor
// block presses, and a widget press made before it went off ends quietly: no up, click or drag end.
// A pressed object that is destroyed or deactivated hears nothing more of that press.
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {

class Collider2D;
class GameObject;

class InputSystem : public SceneSystem {
  public:
    explicit InputSystem(Scene& scene);

    Input& input() { return m_input; }
    const Input& input() const { return m_input; }

    void EarlyFrame() override;
    void AfterFixedUpdate() override;
    void SceneCleared() override;
    // No event queued, no pointer held, and no press, release or back key of the last frame that the
    // next frame or fixed step could still read.
    bool Idle() const override;

    // The sorting order that decides which collider lies on top: the object's sprite renderer's,
    // else its canvas's, else 0.
    static int SortingOrderOf(const GameObject& object);

  private:
    // An object kept from one frame to the next. Its address is trusted only while a live object of
    // the scene has that address and that id (ids are never reused).
    struct ObjectHandle {
        GameObject* object = nullptr;
        std::uint64_t id = 0;
        explicit operator bool() const { return object != nullptr; }
    };
    struct Pointer {
        std::int64_t id = Input::kMouse;
        Vec2 position;
        Vec2 pressPosition;
        ObjectHandle widget;  // the object that took a widget press and receives its events
        bool dragging = false;
        ObjectHandle collider;  // the object whose collider took the press
        bool colliderPressedThisFrame = false;
        Vec2 colliderNoticedAt;  // the position its last OnMouseDown or OnMouseDrag saw
    };

    void TeachPhysicsTheDrawOrder();
    void Handle(const InputEvent& event);
    void HandleDown(const InputEvent& event);
    void HandleUp(const InputEvent& event);
    void HandlePause(bool paused);
    // Tells every active component, in scene order; a listener may switch others off.
    template <typename Tell>
    void TellActiveComponents(Tell tell);
    void MovePointer(Pointer& pointer, Vec2 position);
    void NoticeHeldCollider(Pointer& pointer);
    Pointer* FindPointer(std::int64_t id);

    // Across frames: forgets targets whose objects were freed at the end of the last frame.
    void ForgetVanishedTargets();
    bool StillInScene(const ObjectHandle& handle) const;
    // Within a frame: lets go of targets that were destroyed or deactivated, and of widget presses
    // once the dispatcher is off.
    void DropUnusableTargets(Pointer& pointer);

    bool DispatcherOn() const;
    // The topmost widget under the point that catches hits, in draw order; null if none.
    GameObject* TopmostWidget(Vec2 screen) const;
    Collider2D* ColliderAt(Vec2 screen) const;
    PointerEventData EventData(const Pointer& pointer, Vec2 delta) const;

    Scene& m_scene;
    Input m_input;
    std::vector<Pointer> m_pointers;  // the pointers that are down
    std::vector<InputEvent> m_handling;
    std::vector<Component*> m_listeners;
};

// Adds the physics and input systems that a scene lacks, physics first so that trigger handlers
// still see the back key in the step it is read in. Either way round, the input system tells
// physics which collider is drawn on top.
InputSystem& InstallInput(Scene& scene);

}  // namespace engine
