/*
 * Keeps three choices as 0 or 1, filled from the store, and pushes them onto the canvas, the
 * question's box, the animation system and the labels. Waking and re-reading run ReadStored and
 * then Apply; a click flips one value, stores it and runs Apply again, so both paths show the
 * whole state. Vibration is not pushed: Vibrate checks it when a pattern is asked for.
 */
#include "screens/PlayerSettings.h"

#include <iterator>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "flow/StoredPreferences.h"
#include "screens/LanguageController.h"
#include "screens/SoundPlayer.h"

namespace {

// The stored words: "vok_text_size" (1 large), "vok_reduce_motion" (1 less motion), "vok_vibration".
constexpr const char* kTextSize = "text_size";
constexpr const char* kReduceMotion = "reduce_motion";
constexpr const char* kVibration = "vibration";

}  // namespace

void PlayerSettings::Awake() {
    ReadStored();
    Apply();
}

void PlayerSettings::ApplyStoredSetting() {
    ReadStored();
    Apply();
}

void PlayerSettings::ReadStored() {
    const auto* application = scene().GetService<engine::Application>();
    // Without an application service the system's wish counts as no, so unstored motion starts as
    // full.
    const bool systemReduces = application && application->systemReducesMotion();
    _largeText = stored::Read(scene(), kTextSize, 0) != 0;
    // Until the player chooses, the system's choice holds (nothing is stored for it).
    _reducedMotion = stored::Read(scene(), kReduceMotion, systemReduces ? 1 : 0) != 0;
    _vibration = stored::Read(scene(), kVibration, 1) != 0;
}

void PlayerSettings::Apply() {
    if (m_canvas) m_canvas->textScale = largeText() ? kLargeTextScale : 1.0f;
    if (m_question) {
        // The built size and height are kept on the first Apply, before the lines below overwrite
        // them. Taken later they could be the large values, and normal text could not get its box
        // back.
        if (!_questionKept) {
            _questionSize = m_question->sizeDelta;
            _questionY = m_question->anchoredPosition().y;
            _questionKept = true;
        }
        m_question->sizeDelta = largeText() ? kLargeQuestionSize : _questionSize;
        m_question->SetAnchoredPosition(
            {m_question->anchoredPosition().x, largeText() ? kLargeQuestionY : _questionY});
        // The longest questions (two paragraphs of two lines each) shrink to fit the taller box.
        if (auto* text = m_question->gameObject().GetComponent<engine::Text>()) text->bestFit = largeText();
    }
    engine::AnimationSystem::Of(scene()).SetReducedMotion(reducedMotion());
    ShowLabels();
    const auto* application = scene().GetService<engine::Application>();
    if (m_vibrationToggle) m_vibrationToggle->SetActive(application && application->canVibrate());
}

void PlayerSettings::ShowLabels() {
    auto* language = scene().GetService<LanguageController>();
    // Apply comes here after each toggle, so the flag keeps a second callback from being
    // registered. While no controller is found it stays false, and a later call tries again.
    if (language && !_followsLanguage) {
        _followsLanguage = true;
        language->OnLanguageChanged([this] { ShowLabels(); });
    }
    // Without a language controller (a test's bare scene) the English words show.
    const auto say = [language](const char* key, const char* english) {
        return language && language->texts().Has(key) ? language->texts().Get(key) : std::string(english);
    };
    if (m_textSizeLabel)
        m_textSizeLabel->text = largeText() ? say("settings.text_large", "Text: large")
                                            : say("settings.text_normal", "Text: normal");
    if (m_motionLabel)
        m_motionLabel->text = reducedMotion() ? say("settings.motion_less", "Motion: less")
                                              : say("settings.motion_full", "Motion: full");
    if (m_vibrationLabel)
        m_vibrationLabel->text = vibration() ? say("settings.vibration_on", "Vibration: on")
                                             : say("settings.vibration_off", "Vibration: off");
}

// `value` refers to the member that belongs to `word`, so Apply already sees the flipped choice.
void PlayerSettings::Toggle(const char* word, int& value) {
    if (m_soundPlayer) m_soundPlayer->playSound(0);
    value = value ? 0 : 1;
    stored::Write(scene(), word, value);
    Apply();
}

void PlayerSettings::OnTextSizeClick() { Toggle(kTextSize, _largeText); }
void PlayerSettings::OnMotionClick() { Toggle(kReduceMotion, _reducedMotion); }
void PlayerSettings::OnVibrationClick() {
    // The flip comes first: after switching on, the win pattern plays; after switching off,
    // Vibrate returns early.
    Toggle(kVibration, _vibration);
    VibrateForWin();  // what it feels like, once it is on
}

// The count travels beside the pointer because a pointer carries no length: 1 for the loss
// pattern, 3 for the win pattern.
void PlayerSettings::Vibrate(const int* pattern, std::size_t count) const {
    if (!vibration()) return;
    if (const auto* application = scene().GetService<engine::Application>())
        application->Vibrate(std::vector<int>(pattern, pattern + count));
}

void PlayerSettings::VibrateForLoss() const { Vibrate(kLossPattern, std::size(kLossPattern)); }
void PlayerSettings::VibrateForWin() const { Vibrate(kWinPattern, std::size(kWinPattern)); }
