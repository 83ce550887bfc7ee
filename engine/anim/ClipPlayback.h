#pragma once
// One clip playing on one object: where its playhead is, which of its events have fired on the
// current pass and whether it has reached its end. Animation and Animator each drive one.
//
// The playhead is the game time since the clip started, so a clip started during frame N is at
// 0 in frame N and reaches its end on the first frame at or after start + duration, like a timed
// wait of that length.
#include <cstdint>
#include <memory>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

class ClipPlayback {
  public:
    // Starts `clip` at `now` (seconds of game time). A null clip counts as one that has ended.
    void Start(std::shared_ptr<const AnimationClip> clip, double now);
    void Clear();

    const AnimationClip* clip() const { return m_clip.get(); }
    // A clip is set and has not reached the end of a clip that plays once.
    bool playing() const { return m_clip && !m_ended; }
    // The clip played to its end at least once (for a looping clip: its first pass is complete).
    bool reachedEnd() const { return m_reachedEnd; }

    // Writes the pose at the start of the clip, without firing events (they fire on the first
    // Advance, so each fires once).
    void SampleStart(GameObject& root);
    // Moves the playhead to `now`, writes the pose there, then fires the events passed on the way,
    // in time order, once each. Returns false when a track or an event started, stopped or
    // replaced this playback (say an event switched the object off): the caller must leave it alone
    // for the rest of the frame.
    bool Advance(GameObject& root, double now);

  private:
    void Sample(GameObject& root, float time);
    // Calls the operation on every behaviour of `root` that registered it; false when the call
    // changed this playback.
    bool Fire(GameObject& root, const AnimationClip& clip, const AnimationClip::ClipEvent& event);

    std::shared_ptr<const AnimationClip> m_clip;
    double m_startTime = 0;
    std::uint64_t m_pass = 0;     // completed passes of a looping clip whose events have fired
    std::size_t m_nextEvent = 0;  // first event of the current pass still to fire
    bool m_ended = false;
    bool m_reachedEnd = false;
    bool m_reportedMissing = false;  // a missing track target is logged once per start
    std::uint64_t m_generation = 0;  // changes with every Start and Clear
};

}  // namespace engine
