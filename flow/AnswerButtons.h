#pragma once
// The four answer buttons of the game screen. Slot i of every array belongs to button i (0 = first,
// 3 = fourth); the scene fills the slots, and the game controller and level staging change the
// buttons only through the operations here. An empty slot is passed over.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class AnswerButtons {
  public:
    static constexpr std::size_t kSlots = 4;
    // The resting names of the answer objects, which stand for the answer codes 1 to 4.
    static constexpr std::array<const char*, kSlots> kNames{"FirstAnswer", "SecondAnswer", "ThirdAnswer",
                                                            "FourAnswer"};
    using Report = std::function<void(const engine::GameObject&)>;

    std::array<engine::GameObject*, kSlots> _answerObjects{};
    std::array<engine::Text*, kSlots> _answerTexts{};
    std::array<engine::Button*, kSlots> _answerButton{};
    std::array<engine::Image*, kSlots> _answerImage{};
    std::array<engine::RectTransform*, kSlots> _answerTransform{};
    float restingFontSize = 34;  // the captions' size in the scene, which staging puts back
    engine::Color restingCaptionColour{0.12f, 0.16f, 0.30f, 1};  // likewise their colour

    // Adds to each button the listener that reports its answer object, and keeps `report` for
    // StandardListeners.
    void Listen(Report report);
    // Buttons first..last lose every listener and get the reporting one back.
    void StandardListeners(std::size_t first, std::size_t last);
    void RemoveListeners(std::size_t first, std::size_t last);
    void AddListener(std::size_t answer, std::function<void()> listener);

    void Captions(const std::vector<std::string>& captions);  // buttons past the list keep theirs
    void Rename(std::size_t answer, const std::string& name);
    void RestoreNames();
    void Tint(std::size_t answer, engine::Color color);
    void TintAll(engine::Color color);
    void FontSize(std::size_t answer, float size);
    void RestoreFontSizes();
    void CaptionColour(std::size_t answer, engine::Color color);
    void RestoreCaptionColours();
    void Rotate(engine::Vec3 eulerAngles);
    // Shown or hidden at once, at their resting scale.
    void Show(bool shown);

  private:
    Report m_report;
};
