#include "levels/protocol/Countdown.h"

#include <string>

#include "engine/render/SpriteRenderer.h"

namespace levels {

void Countdown::Reset(engine::Behaviour& owner) {
    // The level controller's activation step may come before the owner's own first activation.
    if (!owner.HasOperation(kTick)) owner.RegisterOperation(kTick, [this, &owner] { Tick(owner); });
    owner.CancelInvoke();
    count = from;
    if (text) text->text = std::to_string(count);
    owner.InvokeRepeating(kTick, 1, 1);
}

void Countdown::Tick(engine::Behaviour& owner) {
    if (counts && !counts()) return;
    --count;
    if (text) text->text = std::to_string(count);
    if (count > 0) return;
    owner.CancelInvoke();
    if (atZero) atZero();
}

}  // namespace levels
