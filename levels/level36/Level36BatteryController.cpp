/*
 * Drags one battery and settles its release: on the slot it gives way to the slot's own sprite and
 * is counted, elsewhere it is restaged and the level lost.
 */
#include "levels/level36/Level36BatteryController.h"

#include "levels/level36/Level36BatteriesController.h"
#include "levels/level36/Level36Controller.h"
#include "levels/protocol/Tint.h"

void Level36BatteryController::reset() {
    levels::HideByTint(*finalBattery);
    battery->SetActive(true);
    battery->transform().SetPosition(batteryRef->transform().position());
}

void Level36BatteryController::OnMouseDown() {
    if (!level36Controller->canPlay()) return;
    drag.Grip(battery->transform());
}

void Level36BatteryController::OnMouseDrag() {
    if (!level36Controller->canPlay()) return;
    drag.Follow(battery->transform());
}

void Level36BatteryController::OnMouseUp() {
    if (!level36Controller->canPlay()) return;
    if (levels::DroppedOn(*battery, *finalBattery)) {
        levels::ShowByTint(*finalBattery);
        battery->SetActive(false);
        batteriesController->incCount();
        // Without this return a counted battery would be put back and the level lost.
        return;
    }
    reset();
    level36Controller->lose();
}
