#pragma once
// The game's one effect source and the listener volume that governs every sound.
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Makes the sound card ready ahead of the first sound. The window loop calls it once the first
    // screen is on show, so that opening the card never holds up the first frame.
    virtual void Prepare() {}

    // Cuts off whatever this source was playing and plays the clip from its start.
    virtual void Play(const AudioClip& clip) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    // 0 is silence, 1 full level; values outside are clamped (and a NaN counts as silence).
    virtual void SetListenerVolume(float volume) = 0;
    virtual float listenerVolume() const = 0;

    // The name of the clip most recently started, "none" before any: the automation console asks it.
    virtual const std::string& lastStartedClip() const = 0;

    static constexpr const char* kNoClip = "none";

  protected:
    // The clamp every device applies, so that they all agree on what a volume means.
    static float ClampVolume(float volume) {
        if (!(volume > 0.0f)) return 0.0f;  // also catches NaN
        return volume < 1.0f ? volume : 1.0f;
    }
};

}  // namespace engine
