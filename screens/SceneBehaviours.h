#pragma once
// Small behaviours the scene attaches to buttons, pop-ups and screens. They switch screens off after
// their exit clips (clip events call them by name), give buttons their press animation, and open
// the store pages.
#include "engine/core/Behaviour.h"

namespace engine {
class Animation;
}
class SoundPlayer;

class DisableThis : public engine::Behaviour {
  public:
    void Awake() override;
    void DisableObject();
    void DisableObjectParent();
};

class DisablePopUp : public engine::Behaviour {
  public:
    void Awake() override;
    void DisableThisPopUp();
    // Closes the shared parent only when no other pop-up in it is still open.
    void DisableOnlyThisPopUp();
    void DisableThisPopUpChildren();
};

class DisableLevelsAnimation : public engine::Behaviour {
  public:
    engine::GameObject* m_levelsTransform = nullptr;
    void Awake() override;
    // Deactivates the first child of m_levelsTransform that is active itself.
    void DisableActiveChildren();
};

class PlayButtonAnimation : public engine::Behaviour {
  public:
    engine::Animation* m_buttonAnimation = nullptr;
    void Awake() override;
    void PlayAnimation();
    bool ReceivesPointerEvents() const override { return true; }
    void OnPointerDown(const engine::PointerEventData&) override;
    void OnPointerUp(const engine::PointerEventData&) override;
};

class VictoryAnimation : public engine::Behaviour {
  public:
    engine::Animation* victoryAnimations = nullptr;
    void Awake() override;
    void OnVictoryEnd();
};

class OnRateClick : public engine::Behaviour {
  public:
    SoundPlayer* soundPlayer = nullptr;
    void OnRateButtonClick();
};

class OnMoreGamesClick : public engine::Behaviour {
  public:
    SoundPlayer* soundPlayer = nullptr;
    void OnMoreGamesButtonClick();
};
