/*
 * Implements the object tree: parent links, sibling order, world placement and the active state
 * that flows down from parents to children. An object sits in exactly one list, its parent's
 * children or the scene's roots, and m_parent says which. Changes to activity or parent end in
 * RefreshActiveInHierarchy, which has the scene refresh the components affected.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// m_object is set by GameObject::Attach, so neither this nor scene() may be called from a
// component's constructor.
Transform& Component::transform() const { return m_object->transform(); }
Scene& Component::scene() const { return m_object->scene(); }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    scene().RefreshComponent(*this);
}

// Each ancestor is multiplied in from the left, nearest first, giving root * ... * parent. The
// object's own matrix is left out.
Affine2D Transform::ParentWorldMatrix() const {
    Affine2D m;
    for (const GameObject* p = m_owner->parent(); p; p = p->parent()) m = p->transform().LocalMatrix() * m;
    return m;
}

Affine2D Transform::WorldMatrix() const { return ParentWorldMatrix() * LocalMatrix(); }

// Under an unturned, unscaled parent at (10, 0), the world point (12, 5) becomes the local
// position (2, 5).
void Transform::SetPosition(Vec3 world) { localPosition = ParentWorldMatrix().Inverse().Apply(world); }

GameObject::GameObject(Scene& scene, std::string name, std::uint64_t id)
    : m_scene(&scene), m_id(id), m_name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before the scene takes the component, whose gameObject() and scene() depend on it.
    c.m_object = this;
    m_components.push_back(std::move(component));
    m_scene->TakeComponent(c);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActiveInHierarchy();
}

// Recursion stops where the state does not change: a child switched off itself stays inactive when
// its parent wakes, and its subtree is not visited.
void GameObject::RefreshActiveInHierarchy() {
    const bool should = m_activeSelf && !m_destroyPending && (!m_parent || m_parent->m_activeInHierarchy);
    if (should == m_activeInHierarchy) return;
    m_activeInHierarchy = should;
    if (!should) m_scene->OnObjectDeactivated(*this);
    // A callback may flip this object again; the nested change then finishes the work.
    for (std::size_t i = 0; i < m_components.size() && m_activeInHierarchy == should; ++i)
        m_scene->RefreshComponent(*m_components[i]);
    for (std::size_t i = 0; i < m_children.size() && m_activeInHierarchy == should; ++i)
        m_children[i]->RefreshActiveInHierarchy();
}

// Searches direct children only; the first in sibling order wins when names repeat.
GameObject* GameObject::Child(std::string_view name) const {
    for (GameObject* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

// Leaves the object in no list at all, so the caller must insert it into one straight away.
void GameObject::DetachFromParent() {
    auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
}

// The object goes last among its new siblings. Its local transform is kept, so its world placement
// may change.
void GameObject::SetParent(GameObject* parent) {
    if (parent == m_parent) return;
    // A cycle would make the walks up the parents endless.
    if (parent && (parent == this || parent->IsDescendantOf(*this))) {
        LogWarning(
            Concat("cannot make '", parent->name(), "' the parent of its own ancestor '", m_name, "'"));
        return;
    }
    DetachFromParent();
    m_parent = parent;
    (parent ? parent->m_children : m_scene->m_roots).push_back(this);
    RefreshActiveInHierarchy();
}

std::size_t GameObject::SiblingIndex() const {
    const auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after the object is taken out: in A, B, C, moving A to 2 gives B, C,
// A, and larger values are clamped to the end.
void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = m_parent ? m_parent->m_children : m_scene->m_roots;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = m_parent; p; p = p->m_parent)
        if (p == &ancestor) return true;
    return false;
}

// Names are put in front while climbing, so the root comes first, as in "menu/panel/button".
std::string GameObject::Path() const {
    std::string path = m_name;
    for (const GameObject* p = m_parent; p; p = p->m_parent) path.insert(0, p->m_name + '/');
    return path;
}

}  // namespace engine
