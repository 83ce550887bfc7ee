#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kRequestedRate = 44100;
constexpr int kRequestedChannels = 1;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough that a tap and its click feel as one

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(
            Concat("no sound: the audio system did not start (", SDL_GetError(), "); playing silently"));
        return;
    }
    if (Mix_OpenAudio(kRequestedRate, AUDIO_S16SYS, kRequestedChannels, kBufferFrames) != 0) {
        LogWarning(
            Concat("no sound: no audio device could be opened (", Mix_GetError(), "); playing silently"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The mixer may have settled for another rate or channel count; clips are converted to whatever it got.
    Mix_QuerySpec(&m_deviceRate, &m_deviceFormat, &m_deviceChannels);
    if (Mix_AllocateChannels(-1) <= kEffectChannel) Mix_AllocateChannels(kEffectChannel + 1);
    Mix_ReserveChannels(kEffectChannel + 1);
    Mix_MasterVolume(MIX_MAX_VOLUME);
    m_open = true;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!m_open) return;
    Mix_HaltChannel(-1);  // no chunk may be freed while the mixer thread still reads it
    for (auto& entry : m_chunks) Release(entry.second);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Play(const AudioClip& clip) {
    m_lastStartedClip = clip.name;
    if (!m_open) return;
    // Halting first also makes it safe for ChunkFor to replace the chunk that was playing.
    Mix_HaltChannel(kEffectChannel);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return;
    if (Mix_PlayChannel(kEffectChannel, chunk, 0) < 0) {
        LogWarning(Concat("could not play the sound \"", clip.name, "\" (", Mix_GetError(), ")"));
    }
}

void SdlAudioDevice::Stop() {
    if (m_open) Mix_HaltChannel(kEffectChannel);
}

bool SdlAudioDevice::IsPlaying() const { return m_open && Mix_Playing(kEffectChannel) != 0; }

void SdlAudioDevice::SetListenerVolume(float volume) {
    m_listenerVolume = ClampVolume(volume);
    if (m_open) Mix_MasterVolume(static_cast<int>(std::lround(m_listenerVolume * MIX_MAX_VOLUME)));
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    auto [it, inserted] = m_chunks.try_emplace(clip.name);
    CachedChunk& cached = it->second;
    if (!inserted && cached.sourceRate == clip.sampleRate && cached.sourceSamples == clip.samples) {
        return cached.chunk;
    }
    Release(cached);
    cached.sourceSamples = clip.samples;
    cached.sourceRate = clip.sampleRate;
    if (clip.samples.empty()) return nullptr;  // nothing to hear, nothing to report
    if (!Convert(clip, cached)) {
        LogWarning(Concat("the sound \"", clip.name, "\" cannot be played (",
                          clip.sampleRate <= 0 ? "it has no sample rate" : SDL_GetError(), ")"));
        return nullptr;
    }
    cached.chunk =
        Mix_QuickLoad_RAW(cached.deviceBytes.data(), static_cast<Uint32>(cached.deviceBytes.size()));
    return cached.chunk;
}

// Resamples and spreads the mono 16-bit clip to the device's own format with an SDL audio stream.
bool SdlAudioDevice::Convert(const AudioClip& clip, CachedChunk& cached) const {
    if (clip.sampleRate <= 0) return false;
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, clip.sampleRate, m_deviceFormat,
                                                 static_cast<Uint8>(m_deviceChannels), m_deviceRate);
    if (stream == nullptr) return false;
    const int sourceBytes = static_cast<int>(clip.samples.size() * sizeof(int16_t));
    bool ok = SDL_AudioStreamPut(stream, clip.samples.data(), sourceBytes) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        cached.deviceBytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        int got = SDL_AudioStreamGet(stream, cached.deviceBytes.data(),
                                     static_cast<int>(cached.deviceBytes.size()));
        ok = got > 0;
        if (ok) cached.deviceBytes.resize(static_cast<size_t>(got));
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

void SdlAudioDevice::Release(CachedChunk& cached) {
    if (cached.chunk != nullptr) Mix_FreeChunk(cached.chunk);  // frees the header only; the bytes are ours
    cached.chunk = nullptr;
    cached.deviceBytes.clear();
}

}  // namespace engine
