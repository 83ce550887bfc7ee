#pragma once
// A scene object: name, tag, active flag, parent and ordered children, a transform and components.
// The scene owns every object; an object owns its components. Only the scene creates objects.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject {
  public:
    GameObject(Scene& scene, std::string name, std::uint64_t id);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return *m_scene; }
    std::uint64_t id() const { return m_id; }

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    // Activating enables the active children; each component is told once per change.
    void SetActive(bool active);

    GameObject* parent() const { return m_parent; }
    const std::vector<GameObject*>& children() const { return m_children; }
    GameObject* Child(std::string_view name) const;  // first direct child of that name
    // Makes `parent` (or the scene root when null) the parent, appended as its last child. The local
    // position, rotation and scale are kept, so the world position is not.
    void SetParent(GameObject* parent);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    bool IsDescendantOf(const GameObject& ancestor) const;
    // "MainCanvas/GameMenu/AnswerContainer/FirstAnswer"
    std::string Path() const;

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->m_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const GameObject* child : m_children)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    // Marked by Scene::Destroy; the object is removed at the end of the frame.
    bool destroyPending() const { return m_destroyPending; }

  private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void DetachFromParent();

    Scene* m_scene;
    std::uint64_t m_id;
    std::string m_name;
    std::string m_tag;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;  // set when the scene takes the object in
    bool m_destroyPending = false;
    bool m_dead = false;  // torn down; freed at the end of the frame
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    Transform m_transform{*this};
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace engine
