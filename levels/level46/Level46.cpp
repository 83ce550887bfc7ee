#include "levels/level46/Level46.h"

#include <cstddef>

#include "engine/core/Scene.h"
#include "levels/protocol/Movers.h"

void Level46Controller::OnEnable() {
    m_play.Activate([this] { butterfliesController->reset(); });
}

void Level46Controller::OnDisable() { m_play.Deactivate(*this); }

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

void Level46ButterflyController::reset() {
    butterfly->transform().SetPosition(butterflyRef->transform().position());
    moving = false;
    CancelInvoke();
    if (!HasOperation("move")) RegisterOperation("move", [this] { move(); });
    Invoke("move", kTakeOff);
}

void Level46ButterflyController::FixedUpdate() {
    if (!moving) return;
    engine::Transform& at = butterfly->transform();
    const engine::Vec3 now = at.position();
    at.SetPosition(
        levels::StepTowards(now, now + engine::Vec3{0, kEscape, 0}, speed * scene().time().Delta()));
    if (at.position().y >= butterflyRef->transform().position().y + kEscape) butterfliesController->lose();
}

void Level46ButterflyController::OnMouseUp() {
    if (!butterfliesController->canPlay()) return;
    if (id == kWinningId)
        butterfliesController->win();
    else
        butterfliesController->lose();
}
