#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Summed frame lengths round: a 0.25 s clip at 60 frames a second ends on frame 15, not 16 (the
// scene's timed waits allow the same).
constexpr double kTimeEpsilon = 1e-6;
// A stalled frame over a short looping clip fires at most this many passes of its events.
constexpr std::uint64_t kMaxPassesPerFrame = 16;
}  // namespace

void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip, double now) {
    ++m_generation;
    m_clip = std::move(clip);
    m_startTime = now;
    m_pass = 0;
    m_nextEvent = 0;
    m_ended = !m_clip;
    m_reachedEnd = !m_clip;
    m_reportedMissing = false;
}

void ClipPlayback::Clear() {
    ++m_generation;
    m_clip.reset();
    m_pass = 0;
    m_nextEvent = 0;
    m_ended = false;
    m_reachedEnd = false;
}

void ClipPlayback::Sample(GameObject& root, float time) {
    const AnimationClip& clip = *m_clip;
    const std::size_t missing = clip.Sample(root, time);
    if (missing == 0 || m_reportedMissing) return;
    m_reportedMissing = true;
    LogWarning(Concat("clip \"", clip.name(), "\" on '", root.Path(), "': ", missing,
                      " track(s) name an object, or a colour, that is not there"));
}

void ClipPlayback::SampleStart(GameObject& root) {
    if (!m_clip) return;
    const std::shared_ptr<const AnimationClip> keep = m_clip;  // a track may switch the object off
    Sample(root, 0);
}

bool ClipPlayback::Fire(GameObject& root, const AnimationClip& clip, const AnimationClip::ClipEvent& event) {
    const std::uint64_t generation = m_generation;
    bool received = false;
    // By index: a call may add components to the object.
    for (std::size_t i = 0; i < root.components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(root.components()[i].get());
        if (!behaviour || !behaviour->CallOperation(event.operation)) continue;
        received = true;
        if (m_generation != generation || !root.activeInHierarchy()) break;
    }
    if (!received)
        LogWarning(Concat("clip \"", clip.name(), "\" on '", root.Path(), "' calls \"", event.operation,
                          "\" but no behaviour there has that operation"));
    return m_generation == generation;
}

bool ClipPlayback::Advance(GameObject& root, double now) {
    if (!m_clip || m_ended) return true;
    const std::shared_ptr<const AnimationClip> clip = m_clip;  // an event may replace ours
    const std::uint64_t generation = m_generation;
    const double duration = clip->duration();
    const double elapsed = std::max(0.0, now - m_startTime);

    double position = 0;
    std::uint64_t passes = 0;  // complete passes of a looping clip up to now
    bool ends = false;
    if (clip->looping() && duration > 0) {
        passes = static_cast<std::uint64_t>(std::floor((elapsed + kTimeEpsilon) / duration));
        position = std::max(0.0, elapsed - static_cast<double>(passes) * duration);
    } else {
        ends = elapsed + kTimeEpsilon >= duration;
        position = ends ? duration : elapsed;
    }

    Sample(root, static_cast<float>(position));
    if (m_generation != generation) return false;

    const auto& events = clip->events();
    if (passes > m_pass + kMaxPassesPerFrame) m_pass = passes - kMaxPassesPerFrame;
    while (m_pass < passes) {
        // The pass that ended since the last frame: the rest of its events, then a fresh pass.
        while (m_nextEvent < events.size())
            if (!Fire(root, *clip, events[m_nextEvent++])) return false;
        m_nextEvent = 0;
        ++m_pass;
        m_reachedEnd = true;
    }
    const double reached = position + kTimeEpsilon;
    while (m_nextEvent < events.size() && (ends || events[m_nextEvent].time <= reached))
        if (!Fire(root, *clip, events[m_nextEvent++])) return false;

    if (ends) {
        m_ended = true;
        m_reachedEnd = true;
    }
    return true;
}

}  // namespace engine
