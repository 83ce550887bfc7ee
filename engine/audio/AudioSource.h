#pragma once
// The effect source on a scene object: plays its clip through the scene's audio device, cutting off
// whatever was playing. The listener volume (0 to 1) governs every sound of the game.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class Scene;

class AudioSource : public Component {
  public:
    const AudioClip* clip = nullptr;

    // Without a clip, or without an audio device in the scene, nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const;
};

struct AudioListener {
    static void SetVolume(const Scene& scene, float volume);
    static float volume(const Scene& scene);  // 1 when the scene has no audio device
};

}  // namespace engine
