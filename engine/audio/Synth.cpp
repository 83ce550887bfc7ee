#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kPi = std::numbers::pi_v<float>;

enum class Voice {
    Sine,         // pure and soft
    RoundSquare,  // a square with its corners rounded off; brighter while loud, like a "wah"
    Bell,         // a sine with two quiet overtones, for chimes
};

struct Note {
    float startSeconds = 0;
    float lengthSeconds = 0.1f;
    float startHz = 440;
    float endHz = 440;           // the pitch glides from startHz to endHz ...
    float glideSeconds = 0.02f;  // ... over this long, then holds
    float attackSeconds = 0.005f;
    float decaySeconds = 0.1f;  // time for the level to fall to 1/e after the attack
    float releaseSeconds = 0.02f;
    float level = 1.0f;
    Voice voice = Voice::Sine;
};

// A smooth 0-to-1 rise (half a cosine): no corner in the waveform, so no click.
float SmoothRise(float t) { return 0.5f - 0.5f * std::cos(kPi * std::clamp(t, 0.0f, 1.0f)); }

float Envelope(const Note& note, float t) {
    float attack = note.attackSeconds > 0 ? SmoothRise(t / note.attackSeconds) : 1.0f;
    float decay = std::exp(-std::max(0.0f, t - note.attackSeconds) / note.decaySeconds);
    float releaseStart = note.lengthSeconds - note.releaseSeconds;
    float release =
        note.releaseSeconds > 0 ? 1.0f - SmoothRise((t - releaseStart) / note.releaseSeconds) : 1.0f;
    return attack * decay * release;
}

float Frequency(const Note& note, float t) {
    float remaining = note.glideSeconds > 0 ? std::max(0.0f, 1.0f - t / note.glideSeconds) : 0.0f;
    return note.endHz + (note.startHz - note.endHz) * remaining * remaining;
}

float Waveform(Voice voice, float phase, float envelope) {
    switch (voice) {
        case Voice::Sine:
            return std::sin(phase);
        case Voice::RoundSquare: {
            // tanh of a sine: nearly a sine when soft, nearly a square when driven hard.
            float drive = 0.6f + 2.4f * envelope;
            return std::tanh(drive * std::sin(phase)) / std::tanh(drive);
        }
        case Voice::Bell:
            return (std::sin(phase) + 0.2f * std::sin(2 * phase) + 0.08f * std::sin(3 * phase)) / 1.28f;
    }
    return 0.0f;
}

// Mixes one note into the buffer. The phase is accumulated, so a gliding pitch stays continuous.
void AddNote(std::vector<float>& buffer, const Note& note) {
    const int first = static_cast<int>(std::lround(note.startSeconds * Synth::kSampleRate));
    const int count = static_cast<int>(std::lround(note.lengthSeconds * Synth::kSampleRate));
    float phase = 0.0f;
    for (int i = 0; i < count && first + i < static_cast<int>(buffer.size()); ++i) {
        float t = static_cast<float>(i) / Synth::kSampleRate;
        float envelope = Envelope(note, t);
        buffer[first + i] += note.level * envelope * Waveform(note.voice, phase, envelope);
        phase = std::fmod(phase + kTwoPi * Frequency(note, t) / Synth::kSampleRate, kTwoPi);
    }
}

std::vector<float> SilenceOf(float seconds) {
    return std::vector<float>(static_cast<size_t>(std::lround(seconds * Synth::kSampleRate)), 0.0f);
}

// Fades both ends to exact zero, brings the peak to the common level and rounds to 16 bits.
std::vector<int16_t> Finish(std::vector<float> buffer) {
    const size_t fadeIn = Synth::kSampleRate * 2 / 1000;   // 2 ms
    const size_t fadeOut = Synth::kSampleRate * 5 / 1000;  // 5 ms
    const size_t n = buffer.size();
    for (size_t i = 0; i < n; ++i) {
        if (i < fadeIn) buffer[i] *= SmoothRise(static_cast<float>(i) / fadeIn);
        if (i + fadeOut >= n) buffer[i] *= SmoothRise(static_cast<float>(n - 1 - i) / fadeOut);
    }

    float peak = 0.0f;
    for (float s : buffer) peak = std::max(peak, std::abs(s));
    const float gain = peak > 0 ? Synth::kPeakLevel * 32767.0f / peak : 0.0f;

    std::vector<int16_t> samples;
    samples.reserve(n);
    for (float s : buffer) {
        long value = std::lround(s * gain);
        samples.push_back(static_cast<int16_t>(std::clamp(value, -32767L, 32767L)));
    }
    return samples;
}

std::vector<int16_t> ButtonClickSamples() {
    // A quick downward pitch drop is what makes a sine sound like a "pop" rather than a beep.
    const float length = 0.06f;
    std::vector<float> buffer = SilenceOf(length);
    AddNote(buffer, {.startSeconds = 0,
                     .lengthSeconds = length,
                     .startHz = 1400,
                     .endHz = 750,
                     .glideSeconds = 0.03f,
                     .attackSeconds = 0.0015f,
                     .decaySeconds = 0.014f,
                     .releaseSeconds = 0.015f,
                     .level = 1.0f,
                     .voice = Voice::Sine});
    return Finish(std::move(buffer));
}

std::vector<int16_t> ErrorSoundSamples() {
    // Two rounded buzzes a fourth apart, each sagging a little in pitch: a shrug, not an alarm.
    // Pitched high enough that a phone speaker carries the fundamentals.
    const float length = 0.40f;
    std::vector<float> buffer = SilenceOf(length);
    const Note bwom{.startSeconds = 0,
                    .lengthSeconds = 0.18f,
                    .startHz = 330,
                    .endHz = 311,
                    .glideSeconds = 0.15f,
                    .attackSeconds = 0.012f,
                    .decaySeconds = 0.22f,
                    .releaseSeconds = 0.05f,
                    .level = 1.0f,
                    .voice = Voice::RoundSquare};
    AddNote(buffer, bwom);
    Note lowerBwom = bwom;
    lowerBwom.startSeconds = 0.20f;
    lowerBwom.lengthSeconds = 0.20f;
    lowerBwom.startHz = 247;
    lowerBwom.endHz = 233;
    lowerBwom.glideSeconds = 0.17f;
    lowerBwom.releaseSeconds = 0.07f;
    AddNote(buffer, lowerBwom);
    return Finish(std::move(buffer));
}

std::vector<int16_t> NextLevelSoundSamples() {
    // C5, E5, G5, C6, each ringing on under the next; the top note rings longest.
    const float length = 0.60f;
    const float pitches[] = {523.25f, 659.26f, 783.99f, 1046.50f};
    const float step = 0.09f;
    std::vector<float> buffer = SilenceOf(length);
    for (int i = 0; i < 4; ++i) {
        const bool top = i == 3;
        const float start = step * static_cast<float>(i);
        AddNote(buffer, {.startSeconds = start,
                         .lengthSeconds = length - start,
                         .startHz = pitches[i] * 0.985f,
                         .endHz = pitches[i],
                         .glideSeconds = 0.02f,
                         .attackSeconds = 0.004f,
                         .decaySeconds = top ? 0.16f : 0.1f,
                         .releaseSeconds = 0.06f,
                         .level = top ? 1.0f : 0.8f,
                         .voice = Voice::Bell});
    }
    return Finish(std::move(buffer));
}

}  // namespace

AudioClip Synth::MakeButtonClick() { return AudioClip("buttonClick", ButtonClickSamples, kSampleRate); }
AudioClip Synth::MakeErrorSound() { return AudioClip("errorSound", ErrorSoundSamples, kSampleRate); }
AudioClip Synth::MakeNextLevelSound() {
    return AudioClip("nextLevelSound", NextLevelSoundSamples, kSampleRate);
}

}  // namespace engine
