#pragma once
// Plays named clips on its object, one at a time, like the clip list of a screen or a button:
//
//     auto& animation = popUp.AddComponent<engine::Animation>();
//     animation.AddClip(PopUpEntry()).AddClip(PopUpExit());
//     animation.Play("PopUpEntry");
//
// Play writes the clip's first pose at once, so a screen switched on and played in the same step
// never shows its resting pose for a frame. The playhead then moves once a frame in the
// AnimationSystem while the object is active and the component enabled. Switching the object off
// stops its clip (the pose stays where it was); switched on again, it plays nothing until told.
//
// With motion reduced (AnimationSystem::SetReducedMotion) Play starts each clip's calm version
// (AnimationClip::Calmed), made when the clip is added from the pose the objects have then.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

class Animation : public Component {
  public:
    // A clip whose name is already there replaces it. The first clip added is the default one.
    Animation& AddClip(std::shared_ptr<const AnimationClip> clip);
    Animation& AddClip(AnimationClip clip);
    // An unknown name is logged and changes nothing.
    void SetDefaultClip(std::string_view name);
    const AnimationClip* GetClip(std::string_view name) const;
    const AnimationClip* defaultClip() const;
    std::size_t clipCount() const { return m_clips.size(); }

    // Starts the named clip from its beginning, replacing what was playing, and writes its first
    // pose. An unknown name is logged naming the object and the clip, and nothing changes; on an
    // inactive object or a disabled component nothing happens. Returns whether the clip started.
    bool Play(std::string_view name);
    // Plays the default clip.
    bool Play();
    // The pose stays as it is.
    void Stop();

    bool isPlaying() const { return m_playback.playing(); }
    bool IsPlaying(std::string_view name) const;
    // The clip playing now, or null.
    const AnimationClip* currentClip() const { return isPlaying() ? m_playback.clip() : nullptr; }

    void OnDisable() override;

  protected:
    void OnAttach() override;
    void OnDetach() override;

  private:
    friend class AnimationSystem;
    void Advance(double now);
    int ClipIndex(std::string_view name) const;

    std::vector<std::shared_ptr<const AnimationClip>> m_clips;
    std::vector<std::shared_ptr<const AnimationClip>> m_calmClips;  // one for each of m_clips
    std::size_t m_default = 0;
    ClipPlayback m_playback;
    AnimationSystem* m_system = nullptr;
};

}  // namespace engine
