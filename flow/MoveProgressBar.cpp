#include "flow/MoveProgressBar.h"

#include <algorithm>

#include "catalogue/XmlController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "flow/GameController.h"

void MoveProgressBar::SetProgressBar() {
    _totalLevels = XmlController::LevelsNumber() - m_gameController->_currentRound - 1;
    // A game that starts on the last level has no step to make: the bar stands still.
    if (_totalLevels <= 0) {
        _snailMovementPerLevel = 0;
        _fillRate = 0;
        return;
    }
    _snailMovementPerLevel = (_maxSnailPosition - _initSnailPosition) / static_cast<float>(_totalLevels);
    _fillRate = 1.0f / static_cast<float>(_totalLevels);
}

void MoveProgressBar::OnStart() {
    if (m_foregroundImage) m_foregroundImage->SetFillAmount(0);
    if (m_snail) m_snail->SetAnchoredPosition({_initSnailPosition, _snailY});
}

void MoveProgressBar::StartMoving() { StartCoroutine(MoveTo()); }

engine::Routine MoveProgressBar::MoveTo() {
    if (!m_snail || !m_foregroundImage) co_return;
    const engine::Vec2 from = m_snail->anchoredPosition();
    float t = 0;
    _currentSnailPosition = from.x + _snailMovementPerLevel;
    const engine::Vec2 to{_currentSnailPosition, _snailY};
    const float f0 = m_foregroundImage->fillAmount;
    _currentRate = f0;
    // Two fixed steps' worth of progress per step: one level's crawl lasts 0.5 s of game time.
    const float increment = 2 * engine::GameTime::kFixedStep;
    // With less motion the snail and the fill stand in their new place at once; the step lasts as long.
    const bool still = engine::AnimationSystem::Of(scene()).reducedMotion();
    while (t < 1) {
        t += increment;
        const float k = still ? 1.0f : std::min(t, 1.0f);
        m_snail->SetAnchoredPosition(from + (to - from) * k);
        if (still) {
            m_foregroundImage->SetFillAmount(f0 + _fillRate);
            _currentRate = m_foregroundImage->fillAmount;
        } else if (_currentRate <= 1 && _currentRate < f0 + _fillRate) {
            m_foregroundImage->SetFillAmount(m_foregroundImage->fillAmount + _fillRate * increment);
            _currentRate = m_foregroundImage->fillAmount;
        }
        co_await engine::NextFixedStep();
    }
}
