#pragma once
// A component lives on one scene object and follows the usual engine lifecycle:
// created -> Awake (first time its object is active) -> OnEnable (each time it becomes active and
// enabled) -> Start (before its first update) -> FixedUpdate / Update while active and enabled ->
// OnDisable (each time it stops being active and enabled) -> OnDestroy.
#include <cstdint>

namespace engine {

class GameObject;
class Scene;
class Transform;
class Collider2D;
struct PointerEventData;

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *m_object; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable: the object is active in the hierarchy and this is enabled.
    bool isActiveAndEnabled() const { return m_activeAndEnabled; }

    // Lifecycle hooks, called by the scene. The empty FixedUpdate and Update tell the scene that the
    // component had nothing to do, so a still screen may sleep (Scene::NextDueTime); an override that
    // had nothing to do in a call may end by calling the base's to say so.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { m_fixedUpdateIsEmpty = true; }
    virtual void Update() { m_updateIsEmpty = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer events on this object's collider: pressed over it, every frame while the pointer stays
    // down after that press, and released (wherever the pointer is then).
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    // Pointer events on this object's user-interface widget, delivered while input is on.
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    // A trigger collider on this object started to overlap another collider.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The application's window (or page) gained the player's focus (true) or lost it (false).
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // True for components that take user-interface pointer events (buttons, drag handlers): a tap
    // on a widget goes to the nearest object, itself or above it, that has one.
    virtual bool ReceivesPointerEvents() const { return false; }

  protected:
    // Engine modules use these to register a component with their system; game code uses Awake.
    virtual void OnAttach() {}
    virtual void OnDetach() {}

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_activeAndEnabled = false;
    bool m_awoken = false;
    bool m_started = false;
    bool m_inStartQueue = false;
    bool m_fixedUpdateIsEmpty = false;  // the last call of each did nothing
    bool m_updateIsEmpty = false;
};

}  // namespace engine
