#pragma once
// The effect source on a real sound card, through SDL2_mixer. Without a usable audio device it
// says so once and carries on silently, exactly like the null device: no sound is never fatal.
// Open one at a time: the mixer behind it is a single global device.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioDevice final : public AudioDevice {
  public:
    // The mixer channel kept for the effect source; other channels stay free for anything else.
    static constexpr int kEffectChannel = 0;

    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // False when no audio device could be opened and every sound is silently dropped.
    bool isOpen() const { return m_open; }

    void Play(const AudioClip& clip) override;
    void Stop() override;
    bool IsPlaying() const override;

    void SetListenerVolume(float volume) override;
    float listenerVolume() const override { return m_listenerVolume; }

    const std::string& lastStartedClip() const override { return m_lastStartedClip; }

  private:
    // A clip converted once to the device's format. The mixer chunk points into `deviceBytes`,
    // and the source samples are kept so that a changed clip under the same name is converted again.
    struct CachedChunk {
        std::vector<int16_t> sourceSamples;
        int sourceRate = 0;
        std::vector<uint8_t> deviceBytes;
        Mix_Chunk* chunk = nullptr;  // null when the clip has nothing playable
    };

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool Convert(const AudioClip& clip, CachedChunk& cached) const;
    static void Release(CachedChunk& cached);

    bool m_open = false;
    int m_deviceRate = 0;
    uint16_t m_deviceFormat = 0;
    int m_deviceChannels = 0;
    float m_listenerVolume = 1.0f;
    std::string m_lastStartedClip = kNoClip;
    std::unordered_map<std::string, CachedChunk> m_chunks;
};

}  // namespace engine
