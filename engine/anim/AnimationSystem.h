#pragma once
// Plays every clip of the scene once a frame, after the delayed calls and before drawing. The
// Animation and Animator components register themselves when they are added to an object and
// leave when it is destroyed, so a frame visits only them, never the whole hierarchy.
//
// The application adds the system before the first frame (AnimationSystem::Of(scene)). If it has
// not, the first animation component added to the scene adds it; do that outside a frame, since
// a system added while the scene runs its systems would upset that run.
#include <cstddef>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Animation;
class Animator;

class AnimationSystem : public SceneSystem {
  public:
    explicit AnimationSystem(Scene& scene) : m_scene(&scene) {}

    // The scene's animation system, added on first use.
    static AnimationSystem& Of(Scene& scene);

    // Each frame: the clips of the Animation components that are active and enabled, then the
    // Animators of those that are (triggers -> state change -> playhead -> pose -> events).
    void LateFrame() override;
    void SceneCleared() override;
    // No clip playing and no animator with somewhere to go.
    bool Idle() const override;

    void Add(Animation& animation);
    void Remove(Animation& animation);
    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t animationCount() const;
    // A player who asked for less motion: clips started from now on play calm (AnimationClip::Calmed);
    // those playing go on as they started.
    void SetReducedMotion(bool reduced) { m_reducedMotion = reduced; }
    bool reducedMotion() const { return m_reducedMotion; }
    std::size_t animatorCount() const;

  private:
    template <class T>
    void Forget(std::vector<T*>& list, T& item);
    void Compact();

    Scene* m_scene;
    std::vector<Animation*> m_animations;  // in the order they were added
    std::vector<Animator*> m_animators;
    bool m_running = false;  // inside LateFrame: leavers are blanked, then swept afterwards
    bool m_hasGaps = false;
    bool m_reducedMotion = false;
};

}  // namespace engine
