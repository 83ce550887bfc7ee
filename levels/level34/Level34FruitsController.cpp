/*
 * Stages the fruits and judges drops: a released fruit calls checkPosition, which reports the win
 * or loss before returning its verdict.
 */
#include "levels/level34/Level34FruitsController.h"

#include "levels/level34/Level34Controller.h"
#include "levels/level34/Level34FruitController.h"
#include "levels/protocol/PointerDrag.h"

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
    // With three boxes, the third good drop brings m_count to 3 and wins.
    if (m_count == static_cast<int>(boxes.size())) level34Controller->win();
    return true;
}
