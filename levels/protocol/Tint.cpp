/*
 * Keeps the shown state in the sprite's colour alone, so there is no separate flag to hold in
 * step. On an object with no sprite, hiding and showing do nothing and the test says false.
 */
#include "levels/protocol/Tint.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace levels {

namespace {

constexpr engine::Color kShown{1, 1, 1, 1};
constexpr engine::Color kHidden{1, 1, 1, 0};

}  // namespace

void HideByTint(engine::GameObject& indicator) {
    if (auto* sprite = indicator.GetComponent<engine::SpriteRenderer>()) sprite->color = kHidden;
}

void ShowByTint(engine::GameObject& indicator) {
    if (auto* sprite = indicator.GetComponent<engine::SpriteRenderer>()) sprite->color = kShown;
}

bool ShownByTint(const engine::GameObject& indicator) {
    const auto* sprite = indicator.GetComponent<engine::SpriteRenderer>();
    // A partly faded sprite counts as hidden.
    return sprite && sprite->color.a == kShown.a;
}

}  // namespace levels
