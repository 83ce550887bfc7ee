#pragma once
// A key-framed clip: tracks that move, scale, turn, tint, fade or switch the animated object and
// the objects below it, and events that call an operation of the animated object's behaviours.
// Scene code builds a clip as a list:
//
//     auto entry = engine::AnimationClip("PopUpEntry", 0.25f)
//                      .Scale("", {{0, {0.6f, 0.6f}, engine::Ease::InOut}, {0.25f, {1, 1}}})
//                      .Alpha("Panel", {{0, 0}, {0.15f, 1}})
//                      .Event(0.25f, "OnEntryEnd");
//
// A track names its object by a path of names from the animated object: "" is the object itself,
// "Logo/Star" the child "Star" of its child "Logo". A step "#N" names the N-th child (from 0)
// whatever it is called, for objects that the game renames while clips play on them.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class WrapMode : unsigned char {
    Once,  // stops at the end and holds the last values
    Loop,  // starts over at the end, firing its events again on every pass
};

enum class AnimatedProperty : unsigned char {
    AnchoredPosition,  // the transform's local x, y (a widget's anchored position)
    Scale,             // local scale x, y
    Rotation,          // local rotation about z, in degrees
    Color,             // r, g, b, a of the object's image or text, or of its sprite
    Alpha,             // only the a of that colour
    Active,            // the object's own active flag: switched, never blended
    GroupAlpha,        // the alpha of the object's CanvasGroup: the object and all below it
};

// How the values move from one key to the next.
enum class Ease : unsigned char { Linear, InOut };

// One key as scene code writes it: {time, value} or {time, value, Ease::InOut}. The ease shapes
// the stretch from this key to the next one.
template <class T>
struct ClipKey {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

class AnimationClip {
  public:
    // Every property's value in one shape: x, y / degrees / r, g, b, a / alpha / 1 or 0.
    using Value = std::array<float, 4>;

    struct Keyframe {
        float time = 0;
        Value value{};
        Ease ease = Ease::Linear;
    };

    struct Track {
        std::string path;
        AnimatedProperty property = AnimatedProperty::AnchoredPosition;
        std::vector<Keyframe> keys;  // by time; never empty

        // The first value before the first key, the last after the last, blended between.
        Value Evaluate(float time) const;
    };

    struct ClipEvent {
        float time = 0;
        std::string operation;
    };

    // A duration below zero is taken as zero: such a clip ends as soon as it starts.
    AnimationClip(std::string name, float duration, WrapMode wrap = WrapMode::Once);

    // ---- building; each returns the clip, so a clip reads as a list. A track without keys is
    // dropped.
    AnimationClip& AnchoredPosition(std::string path, std::initializer_list<ClipKey<Vec2>> keys);
    AnimationClip& Scale(std::string path, std::initializer_list<ClipKey<Vec2>> keys);
    AnimationClip& Rotation(std::string path, std::initializer_list<ClipKey<float>> keys);
    AnimationClip& Color(std::string path, std::initializer_list<ClipKey<engine::Color>> keys);
    AnimationClip& Alpha(std::string path, std::initializer_list<ClipKey<float>> keys);
    AnimationClip& Active(std::string path, std::initializer_list<ClipKey<bool>> keys);
    AnimationClip& GroupAlpha(std::string path, std::initializer_list<ClipKey<float>> keys);
    // Calls `operation` on the animated object's behaviours when the playhead reaches `time`
    // (kept within the clip: an event past the end fires at the end).
    AnimationClip& Event(float time, std::string operation);
    AnimationClip& Looping();

    const std::string& name() const { return m_name; }
    float duration() const { return m_duration; }
    WrapMode wrapMode() const { return m_wrap; }
    bool looping() const { return m_wrap == WrapMode::Loop; }
    const std::vector<Track>& tracks() const { return m_tracks; }
    const std::vector<ClipEvent>& events() const { return m_events; }  // by time

    // Writes the pose at `time` (kept within the clip) onto `root` and the objects below it, in
    // track order. Fires no events. Returns how many tracks found no object, or an object without
    // the colour they animate.
    std::size_t Sample(GameObject& root, float time) const;
    // The object a track path names, or null.
    static GameObject* FindTarget(GameObject& root, std::string_view path);

    // The same clip for a player who asked for less motion: its length, events, colours and switches
    // as they are, but nothing moves, grows or turns. Each moved object holds one pose: the pose it
    // comes to rest in, or, for an object that leaves the pose it has now (`root` and the objects
    // below it as built, at rest), that pose until the clip's last moment. An object that arrives from
    // far, or leaves for far, fades in or out instead (over its CanvasGroup, added here), and is back
    // at full alpha when the clip ends, so every clip ends in the pose its moving version ends in. A
    // looping clip (an idle wobble) holds its first pose.
    AnimationClip Calmed(GameObject& root) const;

  private:
    AnimationClip& AddTrack(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);

    std::string m_name;
    float m_duration;
    WrapMode m_wrap;
    std::vector<Track> m_tracks;
    std::vector<ClipEvent> m_events;
};

}  // namespace engine
