#pragma once
// The player's settings beside the sound, on the settings screen: large text (the question, the
// answers and the hint drawn 1.3 times their size), less motion (screens and banners fade or stand
// still instead of bouncing, sliding and wobbling, every timing as it was) and vibration on a loss and
// a win (a phone's browser; nothing on the desktop). Each choice is stored at once. A store without
// them plays as before: normal text, vibration on, and less motion when the system asks for it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class SoundPlayer;

class PlayerSettings : public engine::Behaviour {
  public:
    engine::Canvas* m_canvas = nullptr;           // the main canvas, whose reading texts grow
    engine::RectTransform* m_question = nullptr;  // the question's box, which large text makes taller
    SoundPlayer* m_soundPlayer = nullptr;         // a toggle clicks as the sound toggle does
    engine::Text* m_textSizeLabel = nullptr;      // each label says what its setting is now
    engine::Text* m_motionLabel = nullptr;
    engine::Text* m_vibrationLabel = nullptr;
    engine::GameObject* m_vibrationToggle = nullptr;  // shown only where the game can vibrate

    static constexpr float kLargeTextScale = 1.3f;
    // With large text the question's box reaches down to just above the answers and out to the
    // screen's sides (canvas units), room for three lines of the larger text.
    static constexpr engine::Vec2 kLargeQuestionSize{1220, 212};
    static constexpr float kLargeQuestionY = 144;
    // Milliseconds on, off, on: one long buzz for a loss, two short ones for a win.
    static constexpr int kLossPattern[] = {220};
    static constexpr int kWinPattern[] = {40, 60, 40};

    void Awake() override;
    // Shows the stored choices again (another game on the same store may have changed them).
    void ApplyStoredSetting();

    void OnTextSizeClick();
    void OnMotionClick();
    void OnVibrationClick();

    // A loss and a win, as the banners show them; nothing with vibration off or where there is none.
    void VibrateForLoss() const;
    void VibrateForWin() const;

    bool largeText() const { return _largeText != 0; }
    bool reducedMotion() const { return _reducedMotion != 0; }
    bool vibration() const { return _vibration != 0; }

  private:
    void ReadStored();
    void Apply();
    // The labels in the language on, which they follow when it changes.
    void ShowLabels();
    void Toggle(const char* word, int& value);
    void Vibrate(const int* pattern, std::size_t count) const;

    engine::Vec2 _questionSize{};  // the question's box as built, for normal text
    float _questionY = 0;
    bool _questionKept = false;
    bool _followsLanguage = false;
    int _largeText = 0;
    int _reducedMotion = 0;
    int _vibration = 1;
};
