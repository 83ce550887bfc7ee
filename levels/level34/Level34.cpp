#include "levels/level34/Level34.h"

#include <algorithm>

#include "levels/protocol/PointerDrag.h"
#include "levels/protocol/Tint.h"

void Level34Controller::OnEnable() {
    m_play.Activate([this] { fruitsController->reset(); });
}

void Level34Controller::OnDisable() { m_play.Deactivate(*this); }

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

void Level34FruitsController::reset() {
    m_count = 0;
    for (engine::GameObject* fruit : fruits) fruit->GetComponent<Level34FruitController>()->reset();
}

bool Level34FruitsController::checkPosition(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (!levels::DroppedOn(*fruits[i], *boxes[i])) {
        level34Controller->lose();
        return false;
    }
    ++m_count;
    if (m_count == static_cast<int>(boxes.size())) level34Controller->win();
    return true;
}
