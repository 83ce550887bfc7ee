/*
 * Ends a piece's leave animation by firing Idle and then hiding it, whether called by its
 * registered name or directly.
 */
#include "staging/PrefabAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

void PrefabAnimation::Awake() {
    _animator = gameObject().GetComponent<engine::Animator>();
    RegisterOperation("OnAnimationEnds", [this] { OnAnimationEnds(); });
}

void PrefabAnimation::OnAnimationEnds() {
    if (_animator) _animator->SetTrigger("Idle");
    gameObject().SetActive(false);
}
