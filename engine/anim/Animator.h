#pragma once
// A state machine of clips driven by triggers, like the stage pieces' appear and leave motions:
//
//     auto& animator = piece.AddComponent<engine::Animator>();
//     animator.AddState("PrefabAnimationIdle", hidden)         // the first state is the default
//         .AddState("PrefabAnimationEntry", entry)
//         .AddState("PrefabAnimationShown", shown)
//         .AddState("PrefabAnimationExit", exit)
//         .AddTransitionFromAnyState("Entry", "PrefabAnimationEntry")
//         .AddTransitionFromAnyState("Exit", "PrefabAnimationExit")
//         .AddTransitionFromAnyState("Idle", "PrefabAnimationIdle")
//         .AddTransitionOnEnd("PrefabAnimationEntry", "PrefabAnimationShown");
//
// Once a frame, in the AnimationSystem: at most one set trigger is taken by a transition that
// leaves the current state (the first such transition in the order added; one from any state
// may lead back into the current state, which starts its clip again) -> the new state's clip
// starts at 0 -> the playhead moves -> the pose is written -> the events passed fire. When the
// state's clip reaches its end and the state has an on-end transition, the next state starts in
// the same frame. A trigger stays set until a transition takes it.
//
// Switching the object off (or disabling the component) puts the animator back in its default
// state and clears its triggers; switched on, it writes the default state's first pose at once.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

class Animator : public Component {
  public:
    // ---- building. Names of states are unique; a transition naming a state that is not there
    // is a programming error. A state may have no clip: it holds the pose and counts as ended.
    Animator& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    Animator& AddState(std::string name, AnimationClip clip);
    Animator& AddTransition(std::string_view from, std::string trigger, std::string_view to);
    Animator& AddTransitionFromAnyState(std::string trigger, std::string_view to);
    // When the clip of `from` reaches its end (a looping clip: its first pass), go to `to`.
    Animator& AddTransitionOnEnd(std::string_view from, std::string_view to);
    // The first state added, unless set. Set before the animator first runs, it is also the state
    // it starts in; later, the state it returns to when next switched off.
    void SetDefaultState(std::string_view name);

    // ---- triggers. On an inactive object or a disabled component a trigger is ignored (it would
    // be cleared by the switching off anyway); a name that no transition uses is logged and ignored.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // ---- state
    const std::string& currentStateName() const;  // "" while there are no states
    bool IsInState(std::string_view name) const;
    const std::string& defaultStateName() const;
    // The clip of the current state is between its start and its end.
    bool isPlaying() const { return m_playback.playing(); }
    // Nothing to do until a trigger is set: the current state's clip has ended, the state moves on by
    // no on-end transition, and no trigger already set leads anywhere from it.
    bool idle() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnAttach() override;
    void OnDetach() override;

  private:
    friend class AnimationSystem;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::shared_ptr<const AnimationClip> calmClip;  // with motion reduced
        std::size_t onEnd = kNone;
    };
    struct Transition {
        std::size_t from = kNone;  // kNone: from any state
        std::string trigger;
        std::size_t to = kNone;
    };

    std::size_t StateIndex(std::string_view name) const;
    std::size_t RequireState(std::string_view name) const;
    bool UsesTrigger(std::string_view trigger) const;
    void EnterState(std::size_t state, double now);
    void Evaluate(double now);

    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::vector<std::string> m_triggers;  // set and not yet taken
    std::size_t m_default = kNone;
    std::size_t m_current = kNone;
    bool m_entered = false;  // the current state's clip has started since the last reset
    ClipPlayback m_playback;
    AnimationSystem* m_system = nullptr;
};

}  // namespace engine
