/*
 * Plays effects through one audio source and mutes by setting the listener's volume. `_musicState`
 * runs opposite to the stored word: with sound on, muteSound stores 1 but leaves 0 here, the next
 * press's action. Loading therefore puts the stored value in as a pending action, which
 * OnSoundButtonClick(true) carries out.
 */
#include "screens/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "flow/StoredPreferences.h"

void SoundPlayer::Awake() {
    _sound = gameObject().GetComponent<engine::AudioSource>();
    _musicState = stored::Read(scene(), "music", 1);
    OnSoundButtonClick(true);
}

void SoundPlayer::ApplyStoredSetting() {
    // _musicState holds what the next press applies: 0 while the sound is on.
    const int shown = _musicState == 0 ? 1 : 0;
    const int stored = stored::Read(scene(), "music", 1);
    // With 1 stored and `_musicState` 0, `shown` is 1 and nothing is applied again.
    if (stored == shown) return;
    _musicState = stored;
    OnSoundButtonClick(true);
}

void SoundPlayer::playSound(int whichSound) {
    const engine::AudioClip* clip = nullptr;
    switch (whichSound) {
        case 0:
            clip = buttonClick;
            break;
        case 1:
            clip = errorSound;
            break;
        case 2:
            clip = nextLevelSound;
            break;
        default:
            return;
    }
    if (!_sound || !clip) return;
    _sound->clip = clip;
    _sound->Play();
}

void SoundPlayer::OnSoundButtonClick(bool isStart) {
    if (!isStart) playSound(0);
    // Another stored value, such as 2, matches neither branch and changes nothing.
    if (_musicState == 1) {
        if (m_soundImage) m_soundImage->sprite = toggleOn;
        muteSound(false);
    } else if (_musicState == 0) {
        if (m_soundImage) m_soundImage->sprite = toggleOff;
        muteSound(true);
    }
}

void SoundPlayer::muteSound(bool isMuted) {
    engine::AudioListener::SetVolume(scene(), isMuted ? 0.0f : 1.0f);
    stored::Write(scene(), "music", isMuted ? 0 : 1);
    _musicState = isMuted ? 1 : 0;
}
