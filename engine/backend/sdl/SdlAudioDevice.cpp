#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms: short enough that a tap and its click feel as one

}  // namespace

std::vector<int16_t> Resample(const std::vector<int16_t>& samples, int fromRate, int toRate) {
    std::vector<int16_t> out;
    if (fromRate <= 0 || toRate <= 0) return out;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, fromRate, AUDIO_S16SYS, 1, toRate);
    if (stream == nullptr) return out;
    // SDL's resampler holds back the end of what it is given, even when flushed: silence after the clip
    // pushes the clip's own end through, and the result is cut to the clip's length at the new rate.
    const std::vector<int16_t> tail(4096, 0);
    const auto bytesOf = [](const std::vector<int16_t>& v) {
        return static_cast<int>(v.size() * sizeof(int16_t));
    };
    if (SDL_AudioStreamPut(stream, samples.data(), bytesOf(samples)) == 0 &&
        SDL_AudioStreamPut(stream, tail.data(), bytesOf(tail)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(int16_t));
        const int got = SDL_AudioStreamGet(stream, out.data(), bytesOf(out));
        out.resize(got > 0 ? static_cast<size_t>(got) / sizeof(int16_t) : 0);
        const auto length = static_cast<size_t>(static_cast<long long>(samples.size()) * toRate / fromRate);
        if (out.size() > length) out.resize(length);
    }
    SDL_FreeAudioStream(stream);
    return out;
}

SdlAudioDevice::SdlAudioDevice() = default;

void SdlAudioDevice::Prepare() {
    if (m_prepared) return;
    m_prepared = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(
            Concat("no sound: the audio system did not start (", SDL_GetError(), "); playing silently"));
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    // No changes allowed: where the card wants another format, SDL converts behind the callback.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (m_device == 0) {
        LogWarning(
            Concat("no sound: no audio device could be opened (", SDL_GetError(), "); playing silently"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    m_voice.SetVolume(m_listenerVolume);  // before the callback starts: no lock needed yet
    SDL_PauseAudioDevice(m_device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_device == 0) return;
    SDL_CloseAudioDevice(m_device);  // waits for the callback: nothing reads the voice after this
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Callback(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    device->m_voice.Fill(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
}

void SdlAudioDevice::Play(const AudioClip& clip) {
    m_lastStartedClip = clip.name;
    Prepare();
    if (m_device == 0) return;
    // Made before the lock: synthesising or resampling must never hold up the sound card.
    std::vector<int16_t> samples = DeviceSamples(clip);
    SDL_LockAudioDevice(m_device);
    if (samples.empty()) {
        m_voice.Stop();  // an unplayable clip still cuts off the one before
    } else {
        m_voice.Start(std::move(samples));
    }
    SDL_UnlockAudioDevice(m_device);
}

void SdlAudioDevice::Stop() {
    if (m_device == 0) return;
    SDL_LockAudioDevice(m_device);
    m_voice.Stop();
    SDL_UnlockAudioDevice(m_device);
}

bool SdlAudioDevice::IsPlaying() const {
    if (m_device == 0) return false;
    SDL_LockAudioDevice(m_device);
    const bool playing = m_voice.playing();
    SDL_UnlockAudioDevice(m_device);
    return playing;
}

void SdlAudioDevice::SetListenerVolume(float volume) {
    m_listenerVolume = ClampVolume(volume);
    if (m_device == 0) return;  // Prepare gives the voice this volume
    SDL_LockAudioDevice(m_device);
    m_voice.SetVolume(m_listenerVolume);
    SDL_UnlockAudioDevice(m_device);
}

std::vector<int16_t> SdlAudioDevice::DeviceSamples(const AudioClip& clip) {
    const std::vector<int16_t>& samples = clip.samples();
    if (samples.empty()) return {};  // nothing to hear, nothing to report
    if (clip.sampleRate == kRate) return samples;
    std::vector<int16_t> resampled;
    if (clip.sampleRate > 0) resampled = Resample(samples, clip.sampleRate, kRate);
    if (resampled.empty() && m_unplayable.insert(clip.name).second) {
        LogWarning(Concat("the sound \"", clip.name, "\" cannot be played (",
                          clip.sampleRate <= 0 ? "it has no sample rate" : SDL_GetError(), ")"));
    }
    return resampled;
}

}  // namespace engine
