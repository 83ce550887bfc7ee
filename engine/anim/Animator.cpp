/*
 * Keeps the state machine as indices into m_states: the building calls resolve names once, and the
 * per-frame work compares numbers. States are only ever appended, so a stored index stays valid,
 * and a state must be added before a transition names it. Evaluate takes a trigger, advances the
 * ClipPlayback and follows an on-end transition, in that order. OnEnable starts the current state
 * ahead of that, and OnDisable puts everything back to the default.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// The name getters return references, so the "no state" answer needs a string that outlives the
// call.
const std::string kNoState;
}

Animator& Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    if (StateIndex(name) != kNone) {
        ProgrammingError(
            Concat("the animator of '", gameObject().Path(), "' already has a state \"", name, "\""),
            __FILE__, __LINE__);
        return *this;
    }
    // Both variants are made here, once, so EnterState only has to pick one. A null clip stays
    // null in both.
    std::shared_ptr<const AnimationClip> calm =
        clip ? std::make_shared<const AnimationClip>(clip->Calmed(gameObject())) : nullptr;
    m_states.push_back({std::move(name), std::move(clip), std::move(calm), kNone});
    // Only the first state finds m_default unset, and it takes index 0 for both; later ones leave
    // the two alone.
    if (m_default == kNone) m_default = m_current = 0;
    return *this;
}

Animator& Animator::AddState(std::string name, AnimationClip clip) {
    return AddState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

std::size_t Animator::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return i;
    return kNone;
}

// Callers test the result for kNone as well, so an unknown name adds no transition even if
// execution goes on past the assertion.
std::size_t Animator::RequireState(std::string_view name) const {
    const std::size_t index = StateIndex(name);
    ENGINE_ASSERT(index != kNone, "the animator of '", gameObject().Path(), "' has no state \"", name, "\"");
    return index;
}

Animator& Animator::AddTransition(std::string_view from, std::string trigger, std::string_view to) {
    const std::size_t fromState = RequireState(from), toState = RequireState(to);
    if (fromState != kNone && toState != kNone)
        m_transitions.push_back({fromState, std::move(trigger), toState});
    return *this;
}

Animator& Animator::AddTransitionFromAnyState(std::string trigger, std::string_view to) {
    if (const std::size_t toState = RequireState(to); toState != kNone)
        m_transitions.push_back({kNone, std::move(trigger), toState});
    return *this;
}

Animator& Animator::AddTransitionOnEnd(std::string_view from, std::string_view to) {
    const std::size_t fromState = RequireState(from), toState = RequireState(to);
    // A state holds one on-end target, so a second call for the same state replaces the first.
    if (fromState != kNone && toState != kNone) m_states[fromState].onEnd = toState;
    return *this;
}

void Animator::SetDefaultState(std::string_view name) {
    const std::size_t index = RequireState(name);
    if (index == kNone) return;
    m_default = index;
    if (!m_entered) m_current = index;  // not running yet: it starts in the new default
}

bool Animator::UsesTrigger(std::string_view trigger) const {
    return std::any_of(m_transitions.begin(), m_transitions.end(),
                       [&](const Transition& t) { return t.trigger == trigger; });
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!UsesTrigger(trigger)) {
        LogWarning(Concat("the animator of '", gameObject().Path(), "' has no transition on the trigger \"",
                          trigger, "\""));
        return;
    }
    if (!enabled() || !gameObject().activeInHierarchy()) return;
    // Held at most once: setting a trigger twice before a frame leads to one transition, and one
    // ResetTrigger clears it.
    if (!IsTriggerSet(trigger)) m_triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(m_triggers, trigger); }

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(m_triggers.begin(), m_triggers.end(), trigger) != m_triggers.end();
}

const std::string& Animator::currentStateName() const {
    return m_current == kNone ? kNoState : m_states[m_current].name;
}

bool Animator::IsInState(std::string_view name) const {
    return m_current != kNone && m_states[m_current].name == name;
}

const std::string& Animator::defaultStateName() const {
    return m_default == kNone ? kNoState : m_states[m_default].name;
}

// Entering the current state again restarts its clip. The choice between full and calm clip is
// made at each entry, and without a system it is the full one.
void Animator::EnterState(std::size_t state, double now) {
    m_current = state;
    m_entered = true;
    const State& entered = m_states[state];
    m_playback.Start(m_system && m_system->reducedMotion() ? entered.calmClip : entered.clip, now);
}

void Animator::Evaluate(double now) {
    if (m_current == kNone) return;
    // Needed when the states were added after OnEnable ran: it found no current state then and
    // started nothing.
    if (!m_entered) EnterState(m_current, now);

    for (const Transition& transition : m_transitions) {
        if (transition.from != kNone && transition.from != m_current) continue;
        const auto set = std::find(m_triggers.begin(), m_triggers.end(), transition.trigger);
        if (set == m_triggers.end()) continue;
        // The order of the transitions decides, not the order the triggers were set in. With
        // "Entry" and "Exit" both set and the "Entry" transition added first, this frame takes
        // "Entry"; "Exit" stays in the list for the next frame.
        m_triggers.erase(set);
        EnterState(transition.to, now);
        break;  // one trigger a frame
    }

    if (!m_playback.Advance(gameObject(), now)) return;  // an event changed the animator

    // A state without a clip has reached its end as soon as it starts, so it is left in the same
    // frame. Only one on-end step is made per call: in a chain A -> B -> C without clips, C is
    // entered a frame after B, and a ring of such states cannot loop here forever.
    const std::size_t next = m_states[m_current].onEnd;
    if (next == kNone || !m_playback.reachedEnd()) return;
    // The next clip starts at now, so time by which the frame overshot the end is not carried
    // over.
    EnterState(next, now);
    m_playback.Advance(gameObject(), now);  // the next clip's first pose and its events at 0
}

// A looping clip of some length never stops playing, so its state is never idle.
bool Animator::idle() const {
    if (m_current == kNone) return true;
    if (!m_entered || m_playback.playing() || m_states[m_current].onEnd != kNone) return false;
    return std::none_of(m_transitions.begin(), m_transitions.end(), [this](const Transition& transition) {
        return (transition.from == kNone || transition.from == m_current) &&
               std::find(m_triggers.begin(), m_triggers.end(), transition.trigger) != m_triggers.end();
    });
}

void Animator::OnEnable() {
    if (m_current == kNone) return;
    // This also sets m_entered, so the next Evaluate goes on with this playback instead of
    // starting it a second time.
    EnterState(m_current, scene().time().time);
    // Written at once, so a piece shown in this frame never appears with its last pose.
    m_playback.SampleStart(gameObject());
}

// Clear also changes the playback's generation, which is how an Advance still on the stack learns
// that an event switched the object off.
void Animator::OnDisable() {
    m_current = m_default;
    m_entered = false;
    m_triggers.clear();
    m_playback.Clear();
}

void Animator::OnAttach() {
    m_system = &AnimationSystem::Of(scene());
    m_system->Add(*this);
}

void Animator::OnDetach() {
    if (m_system) m_system->Remove(*this);
    m_system = nullptr;
}

}  // namespace engine
