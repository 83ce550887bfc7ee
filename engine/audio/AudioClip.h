#pragma once
// A named sound: 16-bit signed mono samples, ready for any audio device. The samples are given, or
// synthesised the first time anyone asks for them (once, whichever thread asks first): building a
// scene that holds a clip costs nothing for its sound.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    using Synthesis = std::vector<int16_t> (*)();

    AudioClip() = default;
    AudioClip(std::string clipName, std::vector<int16_t> clipSamples, int rate = 44100);
    AudioClip(std::string clipName, Synthesis synthesise, int rate);

    std::string name;
    int sampleRate = 44100;

    // The samples, synthesised on the first call for a synthesised clip. Copies of a clip share them.
    const std::vector<int16_t>& samples() const;

    // A clip with no usable sample rate lasts nothing rather than dividing by zero.
    float durationSeconds() const;

  private:
    struct Samples {
        std::once_flag made;
        Synthesis synthesise = nullptr;
        std::vector<int16_t> samples;
    };
    std::shared_ptr<Samples> m_samples;
};

}  // namespace engine
