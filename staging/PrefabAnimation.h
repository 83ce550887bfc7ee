#pragma once
// The end-of-animation hook of a stage piece: its leave clip ends by calling OnAnimationEnds, which
// returns the animator to rest and hides the piece.
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

class PrefabAnimation : public engine::Behaviour {
  public:
    engine::Animator* _animator = nullptr;

    void Awake() override;
    void OnAnimationEnds();
};
