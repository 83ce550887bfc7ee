#pragma once
// The silent device of headless runs: it plays nothing but remembers what it was asked to play.
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
  public:
    void Play(const AudioClip& clip) override;
    void Stop() override {}
    // Nothing is heard, so nothing is ever playing: headless runs do not depend on wall-clock time.
    bool IsPlaying() const override { return false; }

    void SetListenerVolume(float volume) override;
    float listenerVolume() const override { return m_listenerVolume; }

    const std::string& lastStartedClip() const override { return m_lastStartedClip; }

  private:
    float m_listenerVolume = 1.0f;
    std::string m_lastStartedClip = kNoClip;
};

}  // namespace engine
