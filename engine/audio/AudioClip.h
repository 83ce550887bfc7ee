#pragma once
// A named sound: 16-bit signed mono samples, ready for any audio device.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    std::vector<int16_t> samples;
    int sampleRate = 44100;

    // A clip with no usable sample rate lasts nothing rather than dividing by zero.
    float durationSeconds() const {
        if (sampleRate <= 0) return 0.0f;
        return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    }
};

}  // namespace engine
