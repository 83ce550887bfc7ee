#pragma once
// The effect source on a real sound card, through SDL's own audio device: the device's callback plays
// one effect at a time (EffectVoice) at the listener volume. SDL converts our 44.1 kHz mono to whatever
// the sound card takes. Without a usable audio device it says so once and carries on silently,
// exactly like the null device: no sound is never fatal. The card is opened by Prepare or by the first
// sound, not when the device is made: opening it (a browser's AudioContext, a sound server's
// connection) would otherwise hold up the game's first frame.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/EffectVoice.h"

namespace engine {

// Brings mono 16-bit samples from one rate to another with an SDL audio stream. Empty when it cannot.
std::vector<int16_t> Resample(const std::vector<int16_t>& samples, int fromRate, int toRate);

class SdlAudioDevice final : public AudioDevice {
  public:
    // What the device is opened with, and what every clip is brought to before it plays.
    static constexpr int kRate = 44100;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the sound card, once; later calls do nothing.
    void Prepare() override;
    // False before the card was opened, and when no audio device could be opened and every sound is
    // silently dropped.
    bool isOpen() const { return m_device != 0; }

    void Play(const AudioClip& clip) override;
    void Stop() override;
    bool IsPlaying() const override;

    void SetListenerVolume(float volume) override;
    float listenerVolume() const override { return m_listenerVolume; }

    const std::string& lastStartedClip() const override { return m_lastStartedClip; }

  private:
    static void Callback(void* self, uint8_t* stream, int bytes);
    // The clip's samples at the device's rate; empty when there is nothing to hear.
    std::vector<int16_t> DeviceSamples(const AudioClip& clip);

    uint32_t m_device = 0;    // SDL_AudioDeviceID; 0 when none could be opened
    bool m_prepared = false;  // Prepare has run (successfully or not)
    EffectVoice m_voice;      // touched by the callback: only under SDL's lock of the device
    float m_listenerVolume = 1.0f;
    std::string m_lastStartedClip = kNoClip;
    std::unordered_set<std::string> m_unplayable;  // clips already reported as unplayable
};

}  // namespace engine
