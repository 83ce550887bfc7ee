#pragma once
// The progress bar: fills from the left while the snail crawls along it, one equal step per level
// won, so both reach the right end at the last level.
#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class GameController;

class MoveProgressBar : public engine::Behaviour {
  public:
    GameController* m_gameController = nullptr;
    engine::Image* m_foregroundImage = nullptr;
    engine::RectTransform* m_snail = nullptr;

    void SetProgressBar();
    void OnStart();
    void StartMoving();

    static constexpr float _snailY = 0;
    static constexpr float _snailZ = 0;
    static constexpr float _initSnailPosition = -270;
    static constexpr float _maxSnailPosition = 270;

    float snailMovementPerLevel() const { return _snailMovementPerLevel; }
    float fillRate() const { return _fillRate; }

  private:
    engine::Routine MoveTo();

    int _totalLevels = 0;
    float _currentSnailPosition = 0;
    float _snailMovementPerLevel = 0;
    float _fillRate = 0;
    float _currentRate = 0;
};
