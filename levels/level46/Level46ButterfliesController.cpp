/*
 * Keeps a group of butterflies changing places on a repeating timer and passes their wins and
 * losses to the level controller. A win stops the group before it is reported; a loss is reported
 * first, and the group then starts over.
 */
#include "levels/level46/Level46ButterfliesController.h"

#include <cstddef>

#include "levels/level46/Level46ButterflyController.h"
#include "levels/level46/Level46Controller.h"

namespace {

Level46ButterflyController& ButterflyOf(engine::GameObject& butterfly) {
    return *butterfly.GetComponent<Level46ButterflyController>();
}

}  // namespace

void Level46ButterfliesController::reset() {
    CancelInvoke();
    for (engine::GameObject* butterfly : butterflies) ButterflyOf(*butterfly).reset();
    count = 0;
    if (!HasOperation("switchButterflies"))
        RegisterOperation("switchButterflies", [this] { switchButterflies(); });
    InvokeRepeating("switchButterflies", kFirstSwap, kSwapPeriod);
}

void Level46ButterfliesController::stop() {
    CancelInvoke();
    for (engine::GameObject* butterfly : butterflies) ButterflyOf(*butterfly).stop();
}

void Level46ButterfliesController::switchButterflies() {
    const std::size_t n = butterflies.size();
    // Only positions change hands; the list keeps its order. With three butterflies, count 0 swaps
    // entries 0 and 2, count 1 swaps 1 and 0, count 2 swaps 2 and 1. The list must not be empty,
    // as n is the divisor.
    engine::Transform& a = butterflies[static_cast<std::size_t>(count) % n]->transform();
    engine::Transform& b = butterflies[static_cast<std::size_t>(count + 2) % n]->transform();
    const engine::Vec3 at = a.position();
    a.SetPosition(b.position());
    b.SetPosition(at);
    ++count;
}

void Level46ButterfliesController::win() {
    stop();
    level46Controller->win();
}

void Level46ButterfliesController::lose() {
    level46Controller->lose();
    reset();
}

bool Level46ButterfliesController::canPlay() const { return level46Controller->canPlay(); }
