#pragma once
// Placed-piece indicators (the target on the duck, a fruit in its box, a puzzle slot) stay active
// and are shown and hidden by the alpha of their sprite's tint, so their sprite box is there to drop
// on while they are hidden.
namespace engine {
class GameObject;
}

namespace levels {

void HideByTint(engine::GameObject& indicator);  // white, fully transparent
void ShowByTint(engine::GameObject& indicator);  // white, fully opaque: the sprite as drawn
// Whether the indicator is shown: its tint's alpha is exactly that of ShowByTint.
bool ShownByTint(const engine::GameObject& indicator);

}  // namespace levels
