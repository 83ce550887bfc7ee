#include "levels/level34/Level34FruitController.h"

#include <algorithm>

#include "levels/level34/Level34Controller.h"
#include "levels/level34/Level34FruitsController.h"
#include "levels/protocol/Tint.h"

void Level34FruitController::reset() {
    levels::HideByTint(*fruitRefFinal);
    fruit->transform().SetPosition(fruitRef->transform().position());
    fruit->SetActive(true);
}

void Level34FruitController::OnMouseDown() {
    if (!level3Controller->canPlay()) return;
    drag.Grip(fruit->transform());
}

void Level34FruitController::OnMouseDrag() {
    if (!level3Controller->canPlay()) return;
    engine::Vec3 to = drag.Target(fruit->scene());
    to.y = std::max(to.y, kFloorY);
    fruit->transform().SetPosition(to);
}

void Level34FruitController::OnMouseUp() {
    if (!level3Controller->canPlay()) return;
    if (!fruitsController->checkPosition(id)) {
        // The loss is reported and the level staged again already; this fruit goes home too.
        reset();
        return;
    }
    // The last fruit's win took the group off inside the check: the next staging resets the boxes,
    // so nothing is put away on a level that is no longer played.
    if (!fruit->activeInHierarchy()) return;
    fruit->SetActive(false);
    levels::ShowByTint(*fruitRefFinal);
}
