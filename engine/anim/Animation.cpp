/*
 * Keeps clips by name with a calm twin for each and plays them through a single playback. AddClip
 * fills both lists at the same index; Play takes the moving or the calm twin from that slot,
 * starts it and has its first pose written at once. From then on the scene's AnimationSystem,
 * joined in OnAttach and left in OnDetach, calls Advance to move the playhead.
 */
#include "engine/anim/Animation.h"

#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Animation& Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) {
        LogWarning(Concat("an empty clip cannot be added to the animation of '", gameObject().Path(), "'"));
        return *this;
    }
    // Made before `clip` is moved into the list, and from the pose the objects have at this call,
    // so add clips while the object stands at rest. Calmed may also add a CanvasGroup to objects
    // that fade.
    auto calm = std::make_shared<const AnimationClip>(clip->Calmed(gameObject()));
    if (const int index = ClipIndex(clip->name()); index >= 0) {
        const auto slot = static_cast<std::size_t>(index);
        // Replacing the clip that plays ends it: the playhead belonged to the old one.
        if (m_playback.clip() == m_clips[slot].get() || m_playback.clip() == m_calmClips[slot].get())
            m_playback.Clear();
        m_clips[slot] = std::move(clip);
        m_calmClips[slot] = std::move(calm);
    } else {
        m_clips.push_back(std::move(clip));
        m_calmClips.push_back(std::move(calm));
    }
    return *this;
}

Animation& Animation::AddClip(AnimationClip clip) {
    return AddClip(std::make_shared<const AnimationClip>(std::move(clip)));
}

int Animation::ClipIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_clips.size(); ++i)
        if (m_clips[i]->name() == name) return static_cast<int>(i);
    return -1;
}

void Animation::SetDefaultClip(std::string_view name) {
    const int index = ClipIndex(name);
    if (index < 0) {
        LogWarning(Concat("the animation of '", gameObject().Path(), "' has no clip \"", name,
                          "\" to make its default"));
        return;
    }
    // Kept as an index, so a clip added later under the same name takes over as the default.
    m_default = static_cast<std::size_t>(index);
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const int index = ClipIndex(name);
    return index < 0 ? nullptr : m_clips[static_cast<std::size_t>(index)].get();
}

const AnimationClip* Animation::defaultClip() const {
    return m_default < m_clips.size() ? m_clips[m_default].get() : nullptr;
}

bool Animation::Play(std::string_view name) {
    const int index = ClipIndex(name);
    if (index < 0) {
        LogWarning(Concat("the animation of '", gameObject().Path(), "' has no clip \"", name, "\" to play"));
        return false;
    }
    // Enabled and on an active object; checked on the flags, not isActiveAndEnabled, so that a clip
    // played while its scene is being built (before OnEnable) starts too.
    if (!enabled() || !gameObject().activeInHierarchy()) return false;
    const auto slot = static_cast<std::size_t>(index);
    // The calm twin carries the same name, so IsPlaying answers alike for both. The setting is
    // read here, as the clip starts; before OnAttach there is no system and the moving version
    // plays.
    m_playback.Start(m_system && m_system->reducedMotion() ? m_calmClips[slot] : m_clips[slot],
                     scene().time().time);
    m_playback.SampleStart(gameObject());
    return isPlaying();
}

bool Animation::Play() {
    if (const AnimationClip* clip = defaultClip()) return Play(clip->name());
    LogWarning(Concat("the animation of '", gameObject().Path(), "' has no clip to play"));
    return false;
}

void Animation::Stop() { m_playback.Clear(); }

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationClip* clip = currentClip();
    return clip && clip->name() == name;
}

void Animation::Advance(double now) { m_playback.Advance(gameObject(), now); }

void Animation::OnDisable() { Stop(); }

void Animation::OnAttach() {
    m_system = &AnimationSystem::Of(scene());
    m_system->Add(*this);
}

void Animation::OnDetach() {
    // The system holds a bare pointer to this component, so the entry has to go before the
    // component does.
    if (m_system) m_system->Remove(*this);
    m_system = nullptr;
}

}  // namespace engine
