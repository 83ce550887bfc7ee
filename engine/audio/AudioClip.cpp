/*
 * Keeps the sample data behind a shared pointer, so copies of a clip share a single synthesis.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string clipName, std::vector<int16_t> clipSamples, int rate)
    : name(std::move(clipName)), sampleRate(rate), m_samples(std::make_shared<Samples>()) {
    m_samples->samples = std::move(clipSamples);
}

AudioClip::AudioClip(std::string clipName, Synthesis synthesise, int rate)
    : name(std::move(clipName)), sampleRate(rate), m_samples(std::make_shared<Samples>()) {
    m_samples->synthesise = synthesise;
}

const std::vector<int16_t>& AudioClip::samples() const {
    static const std::vector<int16_t> kNone;
    // A default-constructed clip has no shared data.
    if (!m_samples) return kNone;
    Samples& s = *m_samples;
    // Other threads asking meanwhile wait here until the samples are complete.
    if (s.synthesise) std::call_once(s.made, [&s] { s.samples = s.synthesise(); });
    return s.samples;
}

// Asking for the length synthesises the samples if need be: 22050 of them at 44100 Hz last 0.5 s.
float AudioClip::durationSeconds() const {
    if (sampleRate <= 0) return 0.0f;
    return static_cast<float>(samples().size()) / static_cast<float>(sampleRate);
}

}  // namespace engine
