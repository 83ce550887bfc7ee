#pragma once
// The game's three sound effects and the sound on/off toggle, whose choice is stored.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {
class AudioSource;
}

class SoundPlayer : public engine::Behaviour {
  public:
    engine::Image* m_soundImage = nullptr;
    const engine::AudioClip* buttonClick = nullptr;
    const engine::AudioClip* errorSound = nullptr;
    const engine::AudioClip* nextLevelSound = nullptr;
    const engine::render::Sprite* toggleOff = nullptr;
    const engine::render::Sprite* toggleOn = nullptr;

    // Applies the stored sound setting, without a click.
    void Awake() override;

    // Applies the stored sound setting again, without a click (the store may have changed under
    // the game: another game on the same preferences).
    void ApplyStoredSetting();

    void playSound(int whichSound);
    void OnSoundButtonClick(bool isStart);
    void muteSound(bool isMuted);

    int musicStateForTests() const { return _musicState; }

  private:
    engine::AudioSource* _sound = nullptr;
    int _musicState = 1;
};
