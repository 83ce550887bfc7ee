#pragma once
// The one effect that sounds at a time: its samples, how far it has played, and the listener volume,
// mixed into an audio device's buffer as the device asks for more. It knows no device and no thread:
// the device that owns it keeps its callback and the game's calls apart (SDL's audio lock).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class EffectVoice {
  public:
    // Cuts off whatever was sounding and plays these samples from their start.
    void Start(std::vector<int16_t> samples);
    void Stop();
    bool playing() const { return m_position < m_samples.size(); }

    // 0 to 1, already clamped by the device.
    void SetVolume(float volume) { m_volume = volume; }

    // The next `count` samples of the effect at the volume, then silence once it has ended.
    void Fill(int16_t* out, std::size_t count);

  private:
    std::vector<int16_t> m_samples;
    std::size_t m_position = 0;
    float m_volume = 1.0f;
};

}  // namespace engine
