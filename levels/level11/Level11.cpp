/*
 * Turns an upward swipe into a gradual rise and reports the outcome when the rise ends. The press
 * records the start, the drag checks the distance and stops play, and Update() then carries the
 * vegetable up without asking canPlay().
 */
#include "levels/level11/Level11.h"

#include "engine/core/Scene.h"
#include "levels/protocol/Movers.h"

void Level11Controller::OnEnable() {
    m_play.Activate([this] {
        for (Level11DragVegetable* vegetable : vegetables) vegetable->setInitPos();
    });
}

void Level11Controller::OnDisable() { m_play.Deactivate(*this); }

namespace {

engine::Vec3 Top(const engine::GameObject& marker) {
    return marker.transform().position() + engine::Vec3{0, Level11DragVegetable::kRise, 0};
}

}  // namespace

Level11DragVegetable::Level11DragVegetable() {
    RegisterOperation("setInitPos", [this] { setInitPos(); });
}

void Level11DragVegetable::setInitPos() {
    vegetable->transform().SetPosition(vegetableRef->transform().position());
}

void Level11DragVegetable::OnMouseDown() {
    if (!level11Controller->canPlay() || moving) return;
    swipe.Press(scene());
}

void Level11DragVegetable::OnMouseDrag() {
    if (!level11Controller->canPlay() || moving) return;
    if (swipe.Moved(scene()).y < kSwipeRise) return;
    level11Controller->stop();  // no other vegetable may start while this one rises
    moving = true;
}

void Level11DragVegetable::Update() {
    if (!moving) return;
    engine::Transform& at = vegetable->transform();
    at.SetPosition(levels::Interpolate(at.position(), Top(*vegetableRef), scene().time().deltaTime));
    // The rise slows near its target, hence the margin: with a marker at y -2.3 the top is 0.3,
    // and the rise ends once y reaches 0.25.
    if (at.position().y < Top(*vegetableRef).y - kArrival) return;
    // Cleared before the outcome goes out, so the next frame does not report it again.
    moving = false;
    if (id == kWinningId) {
        level11Controller->win();
        return;
    }
    level11Controller->lose();
    Invoke("setInitPos", kSetInitPosDelay);
}
