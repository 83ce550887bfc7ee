#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

namespace {

int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o; o = o->parent()) ++depth;
    return depth;
}

bool Involves(const auto& pair, const Collider2D* collider) {
    return pair.first == collider || pair.second == collider;
}

bool SamePair(const auto& a, const auto& b) {
    return (a.first == b.first && a.second == b.second) || (a.first == b.second && a.second == b.first);
}

}  // namespace

void PhysicsSystem::Register(Collider2D& collider) {
    if (std::find(m_colliders.begin(), m_colliders.end(), &collider) == m_colliders.end())
        m_colliders.push_back(&collider);
}

void PhysicsSystem::Unregister(Collider2D& collider) {
    std::erase(m_colliders, &collider);
    // No contact may keep pointing at a collider that is gone.
    std::erase_if(m_contacts, [&](const Pair& p) { return Involves(p, &collider); });
    std::erase_if(m_touching, [&](const Pair& p) { return Involves(p, &collider); });
    std::erase_if(m_entered, [&](const Pair& p) { return Involves(p, &collider); });
}

bool PhysicsSystem::HierarchyBefore(const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    const int depthA = Depth(a), depthB = Depth(b);
    const GameObject* x = &a;
    const GameObject* y = &b;
    for (int d = depthA; d > depthB; --d) x = x->parent();
    for (int d = depthB; d > depthA; --d) y = y->parent();
    if (x == y) return depthA < depthB;  // one is an ancestor of the other: parents come first
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->SiblingIndex() < y->SiblingIndex();
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 world) const {
    Collider2D* topmost = nullptr;
    int topmostOrder = 0;
    for (Collider2D* collider : m_colliders) {
        if (!collider->OverlapPoint(world)) continue;
        const int order = m_sortingOrderOf ? m_sortingOrderOf(collider->gameObject()) : 0;
        if (!topmost || order > topmostOrder ||
            (order == topmostOrder && HierarchyBefore(topmost->gameObject(), collider->gameObject()))) {
            topmost = collider;
            topmostOrder = order;
        }
    }
    return topmost;
}

bool PhysicsSystem::StillTouching(const Pair& pair) const {
    return pair.first->bounds().Overlaps2D(pair.second->bounds());
}

void PhysicsSystem::Notify(Collider2D& trigger, Collider2D& other) {
    GameObject& object = trigger.gameObject();
    // A handler may add components to the object: call those present when the contact began.
    const std::size_t count = object.components().size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *object.components()[i];
        if (component.isActiveAndEnabled()) component.OnTriggerEnter2D(other);
    }
}

void PhysicsSystem::AfterFixedUpdate() {
    m_bounds.clear();
    for (const Collider2D* collider : m_colliders) m_bounds.push_back(collider->bounds());
    m_seen = m_colliders;

    // Only colliders taking part have bounds; the levels not being played keep theirs switched off,
    // so the pairs are formed among the few that remain.
    m_present.clear();
    for (std::size_t i = 0; i < m_colliders.size(); ++i)
        if (!m_bounds[i].empty) m_present.push_back(i);
    m_touching.clear();
    for (std::size_t p = 0; p < m_present.size(); ++p) {
        for (std::size_t q = p + 1; q < m_present.size(); ++q) {
            const std::size_t i = m_present[p], j = m_present[q];
            Collider2D* a = m_colliders[i];
            Collider2D* b = m_colliders[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->gameObject() == &b->gameObject()) continue;  // an object never touches itself
            if (m_bounds[i].Overlaps2D(m_bounds[j])) m_touching.push_back({a, b});
        }
    }

    m_entered.clear();
    for (const Pair& pair : m_touching) {
        const bool known = std::any_of(m_contacts.begin(), m_contacts.end(),
                                       [&](const Pair& contact) { return SamePair(contact, pair); });
        if (!known) m_entered.push_back(pair);
    }
    m_contacts.swap(m_touching);

    // A handler may move or switch off colliders (a wall sends the key home and the level restarts):
    // each contact is reported only while it still holds, and one that has ended by the time its
    // handlers return is forgotten, so touching again later counts as a new contact.
    for (std::size_t i = 0; i < m_entered.size(); ++i) {
        const Pair pair = m_entered[i];
        if (pair.first->isTrigger && StillTouching(pair)) Notify(*pair.first, *pair.second);
        if (pair.second->isTrigger && StillTouching(pair)) Notify(*pair.second, *pair.first);
        if (!StillTouching(pair))
            std::erase_if(m_contacts, [&](const Pair& contact) { return SamePair(contact, pair); });
    }
    m_entered.clear();
}

bool PhysicsSystem::Idle() const {
    if (m_seen != m_colliders) return false;
    for (std::size_t i = 0; i < m_seen.size(); ++i) {
        const Bounds now = m_seen[i]->bounds();
        const Bounds& then = m_bounds[i];
        if (now.empty != then.empty || (!now.empty && (now.min != then.min || now.max != then.max)))
            return false;
    }
    return true;
}

void PhysicsSystem::SceneCleared() {
    m_colliders.clear();
    m_seen.clear();
    m_bounds.clear();
    m_contacts.clear();
    m_touching.clear();
    m_entered.clear();
}

}  // namespace engine
