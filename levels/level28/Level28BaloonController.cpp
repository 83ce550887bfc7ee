#include "levels/level28/Level28BaloonController.h"

#include "levels/level28/Level28BaloonsController.h"
#include "levels/level28/Level28Controller.h"

void Level28BaloonController::OnMouseUp() {
    if (!level28Controller->canPlay()) return;
    if (id != kToPop) {
        // The loss stages the level again: every balloon back, none popped.
        level28Controller->lose();
        return;
    }
    baloonsController->incCount();
    baloon->SetActive(false);
}
