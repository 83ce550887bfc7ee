/*
 * Records the last clip's name and the clamped volume for reading back.
 */
#include "engine/audio/NullAudioDevice.h"

namespace engine {

void NullAudioDevice::Play(const AudioClip& clip) { m_lastStartedClip = clip.name; }

void NullAudioDevice::SetListenerVolume(float volume) { m_listenerVolume = ClampVolume(volume); }

}  // namespace engine
