/*
 * Builds key-framed clips, writes their pose at a given time onto a tree of objects, and derives a
 * version with less motion. The building calls turn typed keys into four-float values and pass
 * them to AddTrack, which sorts them by time; Evaluate relies on that order and on no track being
 * empty. Sample finds each track's object by path from the root, evaluates the track and writes
 * the result, so a later track wins over an earlier one on the same property. Calmed works on
 * finished tracks and uses the current pose of the objects to tell a departure from an arrival.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// `toValue` packs a T into the four floats of a Value; the slots its property has no use for are
// set to 0.
template <class T, class ToValue>
std::vector<AnimationClip::Keyframe> ToKeyframes(std::initializer_list<ClipKey<T>> keys, ToValue toValue) {
    std::vector<AnimationClip::Keyframe> frames;
    frames.reserve(keys.size());
    for (const ClipKey<T>& key : keys) frames.push_back({key.time, toValue(key.value), key.ease});
    return frames;
}

float Blend(float from, float to, float t) { return from + (to - from) * t; }

// The colour a Color or Alpha track writes: an image's or text's, else a sprite's or world text's.
engine::Color* AnimatedColor(GameObject& object) {
    // The order decides when an object carries more than one of these: the Graphic's colour is the
    // one animated. The pointer leads into the component, so use it at once and don't keep it.
    if (auto* graphic = object.GetComponent<Graphic>()) return &graphic->color;
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) return &sprite->color;
    if (auto* text = object.GetComponent<WorldText>()) return &text->color;
    return nullptr;
}

}  // namespace

// The two early returns also cover a track with one key, so past them `time` lies strictly between
// the first and the last key and both neighbours exist.
AnimationClip::Value AnimationClip::Track::Evaluate(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it starts the stretch that `time` falls in.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    // A switch holds the earlier key's value until the next key's time is reached.
    if (property == AnimatedProperty::Active) return from.value;
    float t = (time - from.time) / (to.time - from.time);  // keys at one time never bracket `time`
    // Smoothstep: slow at both ends, with 0, 0.5 and 1 unchanged. A quarter of the way, t = 0.25
    // gives 0.0625 * 2.5 = 0.15625.
    if (from.ease == Ease::InOut) t = t * t * (3 - 2 * t);
    Value blended;
    for (std::size_t i = 0; i < blended.size(); ++i) blended[i] = Blend(from.value[i], to.value[i], t);
    return blended;
}

AnimationClip::AnimationClip(std::string name, float duration, WrapMode wrap)
    : m_name(std::move(name)), m_duration(std::max(duration, 0.0f)), m_wrap(wrap) {}

AnimationClip& AnimationClip::AddTrack(std::string path, AnimatedProperty property,
                                       std::vector<Keyframe> keys) {
    // Evaluate reads front() and back() unchecked, so a track without keys must not get into the
    // list.
    if (keys.empty()) return *this;
    // Keys written out of order still play in time order; keys at one time keep their order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AnchoredPosition(std::string path, std::initializer_list<ClipKey<Vec2>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::AnchoredPosition, ToKeyframes(keys, [](Vec2 v) {
                        return Value{v.x, v.y, 0, 0};
                    }));
}

AnimationClip& AnimationClip::Scale(std::string path, std::initializer_list<ClipKey<Vec2>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::Scale, ToKeyframes(keys, [](Vec2 v) {
                        return Value{v.x, v.y, 0, 0};
                    }));
}

AnimationClip& AnimationClip::Rotation(std::string path, std::initializer_list<ClipKey<float>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::Rotation, ToKeyframes(keys, [](float degrees) {
                        return Value{degrees, 0, 0, 0};
                    }));
}

AnimationClip& AnimationClip::Color(std::string path, std::initializer_list<ClipKey<engine::Color>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::Color, ToKeyframes(keys, [](engine::Color c) {
                        return Value{c.r, c.g, c.b, c.a};
                    }));
}

AnimationClip& AnimationClip::Alpha(std::string path, std::initializer_list<ClipKey<float>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::Alpha, ToKeyframes(keys, [](float alpha) {
                        return Value{alpha, 0, 0, 0};
                    }));
}

AnimationClip& AnimationClip::Active(std::string path, std::initializer_list<ClipKey<bool>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::Active, ToKeyframes(keys, [](bool on) {
                        return Value{on ? 1.0f : 0.0f, 0, 0, 0};
                    }));
}

AnimationClip& AnimationClip::GroupAlpha(std::string path, std::initializer_list<ClipKey<float>> keys) {
    return AddTrack(std::move(path), AnimatedProperty::GroupAlpha, ToKeyframes(keys, [](float alpha) {
                        return Value{alpha, 0, 0, 0};
                    }));
}

AnimationClip& AnimationClip::Event(float time, std::string operation) {
    // With a duration of 0.25, an event written at 0.4 is stored at 0.25 and one at -1 at 0.
    const float at = std::clamp(time, 0.0f, m_duration);
    // After any event already at that time: events at one time fire in the order written.
    const auto place = std::upper_bound(m_events.begin(), m_events.end(), at,
                                        [](float t, const ClipEvent& e) { return t < e.time; });
    m_events.insert(place, {at, std::move(operation)});
    return *this;
}

AnimationClip& AnimationClip::Looping() {
    m_wrap = WrapMode::Loop;
    return *this;
}

// Walks one step per turn, cutting the step off the front of `path`. An empty path returns the
// root itself, and a step that finds no child ends the walk with null.
GameObject* AnimationClip::FindTarget(GameObject& root, std::string_view path) {
    GameObject* object = &root;
    while (object && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // A lone "#" has no digits and is looked up as a name.
        if (step.size() > 1 && step.front() == '#') {
            std::size_t index = 0;
            const auto [end, error] = std::from_chars(step.data() + 1, step.data() + step.size(), index);
            // The whole rest of the step must be a number: "#2" is the third child, while "#2x"
            // stops parsing early and finds nothing.
            const bool valid = error == std::errc{} && end == step.data() + step.size();
            object = valid && index < object->children().size() ? object->children()[index] : nullptr;
        } else {
            object = object->Child(step);
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return object;
}

std::size_t AnimationClip::Sample(GameObject& root, float time) const {
    // Keeps a playhead that has run past the end on the final pose.
    time = std::clamp(time, 0.0f, m_duration);
    std::size_t missing = 0;
    for (const Track& track : m_tracks) {
        GameObject* target = FindTarget(root, track.path);
        if (!target) {
            // A track without a target is counted and skipped; the others are still written.
            ++missing;
            continue;
        }
        const Value v = track.Evaluate(time);
        Transform& transform = target->transform();
        switch (track.property) {
            // Only x and y are written here and for the scale, and only z for the rotation, so the
            // object keeps its depth and its other angles.
            case AnimatedProperty::AnchoredPosition:
                transform.localPosition.x = v[0];
                transform.localPosition.y = v[1];
                break;
            case AnimatedProperty::Scale:
                transform.localScale.x = v[0];
                transform.localScale.y = v[1];
                break;
            case AnimatedProperty::Rotation:
                transform.localEulerAngles.z = v[0];
                break;
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha:
                if (engine::Color* color = AnimatedColor(*target)) {
                    if (track.property == AnimatedProperty::Color)
                        *color = {v[0], v[1], v[2], v[3]};
                    else
                        color->a = v[0];
                } else {
                    ++missing;
                }
                break;
            case AnimatedProperty::Active:
                // Active is stored as 1 or 0, so the middle separates the two.
                target->SetActive(v[0] >= 0.5f);
                break;
            case AnimatedProperty::GroupAlpha:
                if (auto* group = target->GetComponent<CanvasGroup>())
                    group->alpha = v[0];
                else
                    ++missing;
                break;
        }
    }
    return missing;
}

namespace {

// The properties that Calmed holds still; tracks of the others are copied unchanged.
bool Moves(AnimatedProperty property) {
    return property == AnimatedProperty::AnchoredPosition || property == AnimatedProperty::Scale ||
           property == AnimatedProperty::Rotation;
}

// Gives the current pose in the layout the track's keys use, so that the two can be compared. Call
// it only for properties that Moves accepts: the default branch reads the rotation.
AnimationClip::Value PoseOf(const GameObject& object, AnimatedProperty property) {
    const Transform& t = object.transform();
    switch (property) {
        case AnimatedProperty::AnchoredPosition:
            return {t.localPosition.x, t.localPosition.y, 0, 0};
        case AnimatedProperty::Scale:
            return {t.localScale.x, t.localScale.y, 0, 0};
        default:
            return {t.localEulerAngles.z, 0, 0, 0};
    }
}

// The larger of the two differences, not the straight-line length: a move by (30, 50) counts as
// 50. For a rotation the second slot is 0 on both sides, which leaves the degrees.
float Distance(const AnimationClip::Value& a, const AnimationClip::Value& b) {
    return std::max(std::fabs(a[0] - b[0]), std::fabs(a[1] - b[1]));
}

// Two poses the eye takes for one, and a journey long enough to be a coming or a going rather than a
// nudge (a pressed button, a picture settling): canvas units, scale, degrees.
bool Same(const AnimationClip::Value& a, const AnimationClip::Value& b, AnimatedProperty property) {
    return Distance(a, b) < (property == AnimatedProperty::Scale ? 0.01f : 0.5f);
}
// At the limit counts as far: a scale from 0.6 to 1 differs by 0.4 and is a journey, one from 1 to
// 0.9 is a nudge.
bool Far(const AnimationClip::Value& a, const AnimationClip::Value& b, AnimatedProperty property) {
    const float far = property == AnimatedProperty::Scale      ? 0.3f
                      : property == AnimatedProperty::Rotation ? 30.0f
                                                               : 60.0f;
    return Distance(a, b) >= far;
}

constexpr float kCalmFade = 0.1f;       // seconds: a fade in or out instead of a journey
constexpr float kLastMoment = 0.0001f;  // seconds before the end, where a held pose gives way

}  // namespace

// Sorts each moving track into a departure or an arrival, replaces it with a held pose, and adds
// the fades afterwards. Tracks are pushed directly, without AddTrack's sorting, so the keys
// written here must already be in time order. It changes the objects too, by adding the
// CanvasGroups that the fades write to.
AnimationClip AnimationClip::Calmed(GameObject& root) const {
    AnimationClip calm(m_name, m_duration, m_wrap);
    calm.m_events = m_events;
    const float end = m_duration;
    std::vector<std::string> fadeIn, fadeOut;
    // An object that both moves and grows has two tracks with one path; listing the path once
    // gives it one fade.
    const auto mark = [](std::vector<std::string>& paths, const std::string& path) {
        if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    };
    for (const Track& track : m_tracks) {
        if (!Moves(track.property)) {
            calm.m_tracks.push_back(track);
            continue;
        }
        const Keyframe& first = track.keys.front();
        const Keyframe& last = track.keys.back();
        if (m_wrap == WrapMode::Loop) {
            // One key holds the first pose for the whole loop. The duration is kept, so the events
            // still come at their times.
            calm.m_tracks.push_back({track.path, track.property, {{0, first.value}}});
            continue;
        }
        GameObject* target = FindTarget(root, track.path);
        // A departure starts in the pose the object has now and ends in another. A missing target
        // can't be compared and falls to the other branch, as does a clip too short to hold a key
        // before its last moment.
        const bool leaves = target && Same(PoseOf(*target, track.property), first.value, track.property) &&
                            !Same(first.value, last.value, track.property) && end > kLastMoment;
        if (leaves) {
            // The jump to the last pose takes the final 0.0001 s, so the clip still ends where its
            // moving version does.
            calm.m_tracks.push_back(
                {track.path,
                 track.property,
                 {{0, first.value}, {end - kLastMoment, first.value}, {end, last.value}}});
            // The minimum length keeps the fade's keys in order: at 0.01 s the fade is 0.005 s,
            // well above kLastMoment.
            if (end >= 0.01f && Far(first.value, last.value, track.property)) mark(fadeOut, track.path);
        } else {
            // An arrival stands in its final pose from the start. A pop-up that grows from 0.6 to
            // 1 is shown at 1 and, being far enough, fades in.
            calm.m_tracks.push_back({track.path, track.property, {{0, last.value}}});
            if (target && end > 0 && Far(first.value, last.value, track.property)) mark(fadeIn, track.path);
        }
    }
    // At most half the clip: 0.1 s for a clip of 0.25 s, but 0.05 s for one of 0.1 s.
    const float fade = std::min(kCalmFade, end / 2);
    for (const std::string& path : fadeOut) {
        // For a clip of 0.25 s the alpha is 1 until 0.15, falls to 0 at 0.2499 and is 1 again at
        // 0.25. The pose jumps in that same last stretch, and the restored alpha lets the object
        // be seen when it is next used.
        calm.m_tracks.push_back({path,
                                 AnimatedProperty::GroupAlpha,
                                 {{0, {1}}, {end - fade, {1}}, {end - kLastMoment, {0}}, {end, {1}}}});
    }
    for (const std::string& path : fadeIn) {
        // A path in both lists only fades out; a second track on the same alpha would overwrite
        // the first in Sample.
        if (std::find(fadeOut.begin(), fadeOut.end(), path) != fadeOut.end()) continue;
        calm.m_tracks.push_back({path, AnimatedProperty::GroupAlpha, {{0, {0}}, {fade, {1}}}});
    }
    for (const std::vector<std::string>* paths : {&fadeOut, &fadeIn})
        for (const std::string& path : *paths) {
            GameObject* target = FindTarget(root, path);
            // Without a CanvasGroup, Sample would count the fade track as missing and the object
            // would not fade.
            if (target && !target->GetComponent<CanvasGroup>()) target->AddComponent<CanvasGroup>();
        }
    return calm;
}

}  // namespace engine
