/*
 * Moves all registered animations and animators of a scene once a frame, in the order they were
 * added. Components enter and leave the lists through Add and Remove, which may happen while
 * LateFrame runs, since a clip's event can change the scene. Removal then leaves a null gap, and
 * Compact closes the gaps once both loops are done, so every other reader of the lists has to skip
 * nulls.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"

namespace engine {

// Adds a system when the scene has none to give, so scene code need not create one before its
// first animated object.
AnimationSystem& AnimationSystem::Of(Scene& scene) {
    if (auto* system = scene.GetService<AnimationSystem>()) return *system;
    return scene.AddSystem<AnimationSystem>(scene);
}

void AnimationSystem::LateFrame() {
    const double now = m_scene->time().time;
    m_running = true;
    // By index with the size read each time: an event may add animated objects, which then play
    // from this frame on.
    for (std::size_t i = 0; i < m_animations.size(); ++i)
        if (Animation* animation = m_animations[i]; animation && animation->isActiveAndEnabled())
            animation->Advance(now);
    // Animators come second, so an Animation registered during this loop gets its first Advance in
    // the next frame.
    for (std::size_t i = 0; i < m_animators.size(); ++i)
        if (Animator* animator = m_animators[i]; animator && animator->isActiveAndEnabled())
            animator->Evaluate(now);
    m_running = false;
    Compact();
}

bool AnimationSystem::Idle() const {
    for (const Animation* animation : m_animations)
        if (animation && animation->isActiveAndEnabled() && animation->isPlaying()) return false;
    for (const Animator* animator : m_animators)
        if (animator && animator->isActiveAndEnabled() && !animator->idle()) return false;
    return true;
}

void AnimationSystem::SceneCleared() {
    // Every component has left by now; nothing to play until the next scene adds its own.
    m_animations.clear();
    m_animators.clear();
    m_hasGaps = false;
}

void AnimationSystem::Add(Animation& animation) { m_animations.push_back(&animation); }
void AnimationSystem::Add(Animator& animator) { m_animators.push_back(&animator); }
void AnimationSystem::Remove(Animation& animation) { Forget(m_animations, animation); }
void AnimationSystem::Remove(Animator& animator) { Forget(m_animators, animator); }

// Erasing during the loop would shift the later entries: with A, B, C and B removed at index 1, C
// would slide to 1 and miss its turn this frame. An item not in the list is ignored.
template <class T>
void AnimationSystem::Forget(std::vector<T*>& list, T& item) {
    const auto found = std::find(list.begin(), list.end(), &item);
    if (found == list.end()) return;
    if (m_running) {
        *found = nullptr;  // the frame's loop keeps its indices
        m_hasGaps = true;
    } else {
        list.erase(found);
    }
}

void AnimationSystem::Compact() {
    if (!m_hasGaps) return;
    std::erase(m_animations, nullptr);
    std::erase(m_animators, nullptr);
    m_hasGaps = false;
}

// Gaps are left out, so the count is right in the middle of a frame too.
std::size_t AnimationSystem::animationCount() const {
    return static_cast<std::size_t>(std::count_if(m_animations.begin(), m_animations.end(),
                                                  [](const Animation* a) { return a != nullptr; }));
}

std::size_t AnimationSystem::animatorCount() const {
    return static_cast<std::size_t>(std::count_if(m_animators.begin(), m_animators.end(),
                                                  [](const Animator* a) { return a != nullptr; }));
}

}  // namespace engine
