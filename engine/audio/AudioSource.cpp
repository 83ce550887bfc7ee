/*
 * Looks the AudioDevice up in the scene on every call and keeps no pointer to it, so each call
 * copes with a scene that has none.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Scene.h"

namespace engine {

void AudioSource::Play() {
    if (AudioDevice* device = scene().GetService<AudioDevice>(); device && clip) device->Play(*clip);
}

void AudioSource::Stop() {
    if (AudioDevice* device = scene().GetService<AudioDevice>()) device->Stop();
}

// The device plays one effect for all sources, so this is also true while another source's clip
// sounds.
bool AudioSource::isPlaying() const {
    const AudioDevice* device = scene().GetService<AudioDevice>();
    return device && device->IsPlaying();
}

void AudioListener::SetVolume(const Scene& scene, float volume) {
    if (AudioDevice* device = scene.GetService<AudioDevice>()) device->SetListenerVolume(volume);
}

float AudioListener::volume(const Scene& scene) {
    const AudioDevice* device = scene.GetService<AudioDevice>();
    return device ? device->listenerVolume() : 1.0f;
}

}  // namespace engine
