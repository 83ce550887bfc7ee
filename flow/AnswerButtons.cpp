/*
 * Drives the four answer buttons through parallel slot arrays, skipping slots that are null. A tap
 * runs the listener put on by Listen or StandardListeners, which hands the answer object to the
 * stored report; GameController then reads the object's name to get the answer code. Captions,
 * tints, sizes and names are written straight to the widgets, and the Restore operations put back
 * the resting values.
 */
#include "flow/AnswerButtons.h"

namespace {
// An index past the last slot gives null, just like an empty slot, so callers need a single test.
template <class T>
T* Slot(const std::array<T*, AnswerButtons::kSlots>& slots, std::size_t answer) {
    return answer < slots.size() ? slots[answer] : nullptr;
}
}  // namespace

void AnswerButtons::Listen(Report report) {
    m_report = std::move(report);
    for (std::size_t i = 0; i < kSlots; ++i) {
        engine::GameObject* answer = _answerObjects[i];
        // The listener holds its own copy of the report but only a pointer to the answer, so the
        // name is read at the tap, after any Rename.
        if (_answerButton[i] && answer)
            _answerButton[i]->AddListener([report = m_report, answer] { report(*answer); });
    }
}

void AnswerButtons::StandardListeners(std::size_t first, std::size_t last) {
    // `last` is inclusive and capped by kSlots: 2..9 touches slots 2 and 3.
    for (std::size_t i = first; i <= last && i < kSlots; ++i) {
        engine::GameObject* answer = _answerObjects[i];
        if (!_answerButton[i] || !answer) continue;
        // Clearing first keeps one tap from reporting twice.
        _answerButton[i]->RemoveAllListeners();
        if (m_report) _answerButton[i]->AddListener([report = m_report, answer] { report(*answer); });
    }
}

void AnswerButtons::RemoveListeners(std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last && i < kSlots; ++i)
        if (_answerButton[i]) _answerButton[i]->RemoveAllListeners();
}

void AnswerButtons::AddListener(std::size_t answer, std::function<void()> listener) {
    if (engine::Button* button = Slot(_answerButton, answer)) button->AddListener(std::move(listener));
}

void AnswerButtons::Captions(const std::vector<std::string>& captions) {
    for (std::size_t i = 0; i < captions.size() && i < kSlots; ++i)
        if (_answerTexts[i]) _answerTexts[i]->text = captions[i];
}

// The name decides the answer code: slot 2 renamed "MinusOne" reports -1, and 3 once RestoreNames
// has run.
void AnswerButtons::Rename(std::size_t answer, const std::string& name) {
    if (engine::GameObject* object = Slot(_answerObjects, answer)) object->SetName(name);
}

void AnswerButtons::RestoreNames() {
    for (std::size_t i = 0; i < kSlots; ++i) Rename(i, kNames[i]);
}

void AnswerButtons::Tint(std::size_t answer, engine::Color color) {
    if (engine::Image* image = Slot(_answerImage, answer)) image->color = color;
}

void AnswerButtons::TintAll(engine::Color color) {
    for (std::size_t i = 0; i < kSlots; ++i) Tint(i, color);
}

void AnswerButtons::FontSize(std::size_t answer, float size) {
    if (engine::Text* text = Slot(_answerTexts, answer)) text->fontSize = size;
}

void AnswerButtons::RestoreFontSizes() {
    for (std::size_t i = 0; i < kSlots; ++i) FontSize(i, restingFontSize);
}

void AnswerButtons::CaptionColour(std::size_t answer, engine::Color color) {
    if (engine::Text* text = Slot(_answerTexts, answer)) text->color = color;
}

void AnswerButtons::RestoreCaptionColours() {
    for (std::size_t i = 0; i < kSlots; ++i) CaptionColour(i, restingCaptionColour);
}

void AnswerButtons::Rotate(engine::Vec3 eulerAngles) {
    for (engine::RectTransform* rect : _answerTransform)
        if (rect) rect->transform().localEulerAngles = eulerAngles;
}

void AnswerButtons::Show(bool shown) {
    for (engine::GameObject* answer : _answerObjects) {
        if (!answer) continue;
        answer->SetActive(shown);
        // The scale is reset when hiding too.
        answer->transform().localScale = {1, 1, 1};
    }
}
