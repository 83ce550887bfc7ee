#include "levels/level37/Level37NumberController.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "levels/level37/Level37Controller.h"

void Level37NumberController::Start() {
    text->GetComponent<engine::WorldText>()->sortingOrder = 4;
    reset();
}

void Level37NumberController::reset() {
    // The level controller's activation step may come before this object's own first activation.
    if (!HasOperation(kCountDown)) RegisterOperation(kCountDown, [this] { countDown(); });
    CancelInvoke();
    count = kStart;
    show();
    InvokeRepeating(kCountDown, 1, 1);
}

void Level37NumberController::countDown() {
    if (!level37Controller->canPlay()) return;  // the count holds while play is off
    --count;
    show();
    if (count == 0) {
        CancelInvoke();
        level37Controller->lose();
    }
}

void Level37NumberController::show() {
    text->GetComponent<engine::WorldText>()->text = std::to_string(count);
}
